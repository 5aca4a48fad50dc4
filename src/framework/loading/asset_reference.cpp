/*
 * Stores a reference in JSON as its bare address and reads it back into the same field.
 */
#include "framework/loading/asset_reference.h"

#include "platform/json/json_record.h"

Json AssetReferenceCodec::Write(const AssetReference& reference) { return reference.address; }

void AssetReferenceCodec::Read(const Json& json, AssetReference& reference) {
  ReadJson(json, reference.address);
}
