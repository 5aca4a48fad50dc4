/*
 * Keeps one pool of clones for each template, under a holder node of its own. Spawning reuses the
 * oldest inactive clone or instantiates a new one and records it; despawning only deactivates,
 * which is what makes a clone free again. The spawn methods differ in whether a reused clone is
 * placed before or after it is activated, and so in what its hooks see.
 */
#include "framework/pool/kr_pool.h"

#include <algorithm>

#include "framework/logging/kr_logger.h"

namespace {
constexpr const char* HOLDER_SUFFIX = "_Pool";
}  // namespace

Node* KRPoolers::Spawn(const Template& source, Node* parent, Keep keep) {
  Pool* pool = PoolOf(source);
  if (!pool) return nullptr;
  Node* home = parent ? parent : pool->holder.Get();

  Node* reused = pool->FirstFree();
  Node& clone = reused ? *reused : pool->Adopt(source.Instantiate(home, keep));
  if (reused) clone.SetParent(home);
  // Applies to new clones as well, so with a parent the template's own position is not kept.
  if (parent) clone.SetLocalPosition({0, 0});
  if (reused) clone.SetActive(true);
  return &clone;
}

Node* KRPoolers::Spawn(const Template& source, Vec2 position, float rotation, Node* parent) {
  Pool* pool = PoolOf(source);
  if (!pool) return nullptr;
  Node* home = parent ? parent : pool->holder.Get();

  Node* clone = pool->FirstFree();
  if (!clone) return &pool->Adopt(source.Instantiate(position, rotation, home));
  clone->SetParent(home);
  clone->SetPosition(position);
  clone->SetRotation(rotation);
  clone->SetActive(true);
  return clone;
}

// Without a parent a reused clone is not placed at all; only a given parent resets its position
// and rotation.
Node* KRPoolers::SpawnThenPlace(const Template& source, Node* parent, Keep keep) {
  Pool* pool = PoolOf(source);
  if (!pool) return nullptr;
  Node* home = parent ? parent : pool->holder.Get();

  Node* clone = pool->FirstFree();
  if (!clone) return &pool->Adopt(source.Instantiate(home, keep));
  clone->SetParent(home);
  clone->SetActive(true);
  if (parent) {
    clone->SetPosition({0, 0});
    clone->SetRotation(0);
  }
  return clone;
}

void KRPoolers::DeSpawn(Ref<Node> clone, float delay, TimeKind time) {
  if (!clone) return;
  // A delay of zero or less takes effect at once, so the clone is free by the time the call
  // returns.
  if (delay <= 0) return clone->SetActive(false);
  tween::DelayedCall(
      clone, delay, [clone] { clone->SetActive(false); }, time);
}

void KRPoolers::DeSpawn(Ref<Component> clone, float delay) {
  if (clone) DeSpawn(clone->GetNode(), delay, TimeKind::Real);
}

void KRPoolers::DeSpawnAll(const Template& source) {
  const auto pool = _pools.find(source);
  // Looked up with `find`, so that a template never spawned does not gain an empty pool.
  if (pool == _pools.end()) return;
  // A copy, since a clone's hooks may spawn.
  for (const Ref<Node>& clone : std::vector(pool->second.clones)) KRPool::DeSpawn(clone);
}

void KRPoolers::DestroyObject(Node& clone) {
  const Template source = GetKeyFromClone(clone);
  if (!source) return;
  // Taken off the list first, so that nothing run by the destruction can be handed this clone.
  std::erase(_pools[source].clones, &clone);
  clone.Destroy();
}

// Searches the pools one by one, so the cost grows with the number of clones. A clone is in one
// pool at most, since `Adopt` is given only fresh instances.
Template KRPoolers::GetKeyFromClone(const Node& clone) const {
  for (const auto& [source, pool] : _pools) {
    if (std::ranges::count(pool.clones, &clone, &Ref<Node>::Get) > 0) return source;
  }
  return {};
}

KRPoolers::Pool* KRPoolers::PoolOf(const Template& source) {
  if (!source) {
    KRLogger::LogError("A null template cannot be spawned");
    return nullptr;
  }
  // Creates the pool on first use. Map entries do not move when others are added, so the returned
  // pointer stays good while more templates are spawned.
  Pool& pool = _pools[source];
  // Also makes a new holder if the old one has been destroyed.
  if (!pool.holder) pool.holder = GetNode().AddChild(source.Name() + HOLDER_SUFFIX);
  return &pool;
}

// Skips handles whose clone was destroyed, and gives null when every living clone is in use, which
// makes the caller instantiate one.
Node* KRPoolers::Pool::FirstFree() {
  for (const Ref<Node>& clone : clones) {
    if (clone && !clone->IsActive()) return clone.Get();
  }
  return nullptr;
}

Node& KRPoolers::Pool::Adopt(Node& clone) {
  // Clones die with a parent that is destroyed.
  std::erase_if(clones, [](const Ref<Node>& old) { return !old; });
  // Dead handles are dropped just before this, so the list does not keep growing as parents are
  // destroyed.
  clones.emplace_back(clone);
  return clone;
}
