/// A catalogue is a piece of the game's content, read from JSON and checked before the game starts.
/// It belongs to the run and may hold run-time state beside its described fields.
///
///     void LanternData::Load(const CatalogueFile& file) {  // data/lantern_data.json
///       file.Read(*this);
///       file.Require(!lanterns.empty(), "lanterns", "expected at least one");
///       file.In("lanterns", 0).Require(lanterns[0].price == 0, "price", "the first is free");
///     }
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/core/ref.h"
#include "framework/catalogues/content_codecs.h"

/// A catalogue's file, or a place inside it. Every failure is a `StartupError` naming both.
class CatalogueFile {
 public:
  explicit CatalogueFile(std::string address) : _address(std::move(address)) {}
  /// The file in `folder` that is named after the class, in snake case.
  CatalogueFile(std::string_view folder, const std::type_info& type);

  const std::string& Address() const { return _address; }

  /// Reads the whole file. The caller includes "platform/json/json_record.h".
  template <class T>
  void Read(T& into) const {
    Assets::ReadJson(_address, into);
  }

  /// The place of a field, or of one item of a list, below this place.
  CatalogueFile In(std::string_view field) const;
  CatalogueFile In(std::string_view list, std::size_t index) const;

  void Require(bool holds, std::string_view field, std::string_view problem) const;

 private:
  std::string _address;
  std::string _place;
};

class Catalogue : public Object {
 public:
  /// Reads and checks. It must write nothing to the save, since the start may yet be refused.
  virtual void Load(const CatalogueFile& file) = 0;
};

template <std::derived_from<Catalogue> T>
std::unique_ptr<T> LoadCatalogue(const CatalogueFile& file) {
  auto catalogue = std::make_unique<T>();
  static_cast<Catalogue&>(*catalogue).Load(file);
  return catalogue;
}
