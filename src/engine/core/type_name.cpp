/*
 * Demangles a type's name and strips its scope.
 */
#include "engine/core/type_name.h"

#include <boost/core/demangle.hpp>

std::string TypeName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  // Searches left of any '<', so a::B<c::D> gives B<c::D>.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}
