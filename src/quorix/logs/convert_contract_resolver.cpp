/*
 * Marks a key by the first list that holds its name: with "accountId" in `distKeys` it becomes
 * "accountId$$", and an unlisted name stays plain.
 */
#include "quorix/logs/convert_contract_resolver.h"

#include <algorithm>

namespace quorix {

std::string ConvertContractResolver::ResolvePropertyName(std::string_view name) const {
  std::string key(name);
  if (std::ranges::count(_marks.sortKeys, name)) return key + "$";
  if (std::ranges::count(_marks.distKeys, name)) return key + "$$";
  if (std::ranges::count(_marks.allKeys, name)) return key + "$$$";
  return key;
}

}  // namespace quorix
