/// The object pool. What leaves the screen is deactivated, and handed out again the next time its
/// template is spawned. A clone is free exactly while its own active flag is off, whoever turned it
/// off. Spawning an empty template logs an error and gives null.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "framework/singletons/mono_singleton.h"

/// Owns the pools of a scene. Game code goes through `KRPool`.
class KRPoolers : public MonoSingleton<KRPoolers> {
 public:
  Node* Spawn(const Template& source, Node* parent, Keep keep);
  Node* Spawn(const Template& source, Vec2 position, float rotation, Node* parent);
  template <class T>
  T* Spawn(const TemplateOf<T>& source, Node* parent, Keep keep) {
    return ComponentOf<T>(SpawnThenPlace(source, parent, keep));
  }
  template <class T>
  T* Spawn(const TemplateOf<T>& source, Vec2 position, float rotation, Node* parent) {
    return ComponentOf<T>(Spawn(static_cast<const Template&>(source), position, rotation, parent));
  }

  static void DeSpawn(Ref<Node> clone, float delay, TimeKind time);
  /// Unlike `KRPool`'s, this delay is in real seconds.
  static void DeSpawn(Ref<Component> clone, float delay = 0);
  /// Takes a typed template as well.
  void DeSpawnAll(const Template& source);

  /// Takes a clone out of its pool and destroys it; any other node is left alone.
  void DestroyObject(Node& clone);
  void DestroyObject(Component& clone) { DestroyObject(clone.GetNode()); }
  /// Empty for a node of no pool.
  Template GetKeyFromClone(const Node& clone) const;

 private:
  struct Pool {
    Ref<Node> holder;
    std::vector<Ref<Node>> clones;  // oldest first

    Node* FirstFree();
    Node& Adopt(Node& clone);
  };

  template <class T>
  static T* ComponentOf(Node* clone) {
    return clone ? clone->Get<T>() : nullptr;
  }

  Node* SpawnThenPlace(const Template& source, Node* parent, Keep keep);
  Pool* PoolOf(const Template& source);

  std::map<Template, Pool> _pools;
};

class KRPool {
 public:
  /// Without a parent the clone goes under its pool's holder; with one, to that parent's origin.
  /// A reused clone keeps its rotation and scale, and is placed before its hooks run.
  static Node* Spawn(const Template& source, Node* parent = nullptr, Keep keep = Keep::Local) {
    return KRPoolers::Instance().Spawn(source, parent, keep);
  }
  /// At a place in the world, before its hooks run.
  static Node* Spawn(const Template& source, Vec2 position, float rotation = 0,
                     Node* parent = nullptr) {
    return KRPoolers::Instance().Spawn(source, position, rotation, parent);
  }

  /// A new clone stands where its template puts it. A reused one that is given a parent moves to
  /// the origin of the world, after its hooks have run, so the caller has to place it.
  template <class T>
  static T* Spawn(const TemplateOf<T>& source, Node* parent = nullptr, Keep keep = Keep::Local) {
    return KRPoolers::Instance().Spawn(source, parent, keep);
  }
  template <class T>
  static T* Spawn(const TemplateOf<T>& source, Vec2 position, float rotation = 0,
                  Node* parent = nullptr) {
    return KRPoolers::Instance().Spawn(source, position, rotation, parent);
  }

  /// The delay is in scaled seconds. An empty handle is ignored.
  static void DeSpawn(Ref<Node> clone, float delay = 0) {
    KRPoolers::DeSpawn(clone, delay, TimeKind::Scaled);
  }
  static void DeSpawn(Ref<Component> clone, float delay = 0) {
    if (clone) DeSpawn(clone->GetNode(), delay);
  }
  static void DeSpawnAll(const Template& source) { KRPoolers::Instance().DeSpawnAll(source); }
};
