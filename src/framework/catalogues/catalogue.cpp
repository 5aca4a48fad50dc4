/*
 * Finds a catalogue's file from its class and builds the messages for bad content, which name the
 * file and the place in it.
 */
#include "framework/catalogues/catalogue.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "framework/text/text_parsing.h"
#include "platform/startup_error.h"

CatalogueFile::CatalogueFile(std::string_view folder, const std::type_info& type)
    : _address(fmt::format("{}/{}.json", folder, ToSnakeCase(TypeName(type)))) {}

CatalogueFile CatalogueFile::In(std::string_view field) const {
  // Works on a copy, so one file object serves many places. The dot goes only between parts:
  // lanterns[0], then lanterns[0].price.
  CatalogueFile inner = *this;
  if (!_place.empty()) inner._place += '.';
  inner._place += field;
  return inner;
}

CatalogueFile CatalogueFile::In(std::string_view list, std::size_t index) const {
  return In(fmt::format("{}[{}]", list, index));
}

void CatalogueFile::Require(bool holds, std::string_view field, std::string_view problem) const {
  if (holds) return;
  throw StartupError(
      fmt::format("{}: {}: {}", Assets::PathOf(_address).string(), In(field)._place, problem));
}
