/// References name an asset by its address without loading it. In JSON one is that address.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/assets/assets.h"
#include "platform/json/json.h"

struct AssetReference {
  AssetReference() = default;
  explicit AssetReference(std::string assetAddress) : address(std::move(assetAddress)) {}

  /// Loads a template, or an asset that is made from its name: a clip, a sprite.
  template <class Asset>
  Operation<Asset> LoadAs() const {
    if constexpr (std::same_as<Asset, Template>) {
      return Assets::LoadTemplateAsync(address);
    } else {
      return Assets::LoadAsync<Asset>([name = address] { return Asset(name); });
    }
  }

  auto operator<=>(const AssetReference&) const = default;

  std::string address;
};

/// To a catalogue's file.
struct DataReference : AssetReference {
  using AssetReference::AssetReference;
};

/// To a sound, by its name.
struct AudioClipReference : AssetReference {
  using AssetReference::AssetReference;
};

struct AssetReferenceCodec {
  static Json Write(const AssetReference& reference);
  static void Read(const Json& json, AssetReference& reference);
};

template <std::derived_from<AssetReference> Reference>
struct JsonCodec<Reference> : AssetReferenceCodec {};
