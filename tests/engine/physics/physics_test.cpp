/*
 * Checks the movement and collision of bodies, mostly with walkers that head for a goal at one
 * unit a second. That speed makes the expected numbers easy: after a second of free way, x has
 * grown by one. Physics runs in fixed steps while nodes are shown in frames, so a node may stand
 * between two steps of its body.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/scene_test.h"

namespace {

constexpr float RADIUS = 0.2f;

/// Makes for its goal at one unit a second, and stands when it has none.
class Walker : public Body {
 public:
  // Each round asks for a move, lets the step carry it out and then calls onStep, which therefore
  // sees the result. The goal is read anew each time, so a test can change or clear it on the way.
  Routine Walk() {
    while (true) {
      if (goal) MovePosition(Position() + Normalized(*goal - Position()) * Time::FIXED_STEP);
      co_await WaitFixedStep();
      if (onStep) onStep();
    }
  }

  std::optional<Vec2> goal;
  std::function<void()> onStep;
};

class PhysicsTest : public SceneTest {
 protected:
  static Walker& AddWalker(Vec2 position, std::optional<Vec2> goal = {}) {
    Node& node = Root().AddChild("Walker", position);
    node.Add<CircleCollider>(RADIUS);
    Walker& walker = node.Add<Walker>();
    // The routine runs up to its first wait as soon as it starts, so the goal must be set before.
    walker.goal = goal;
    walker.StartRoutine(walker.Walk());
    return walker;
  }

  static Collider& AddWall(Vec2 position, Vec2 size) {
    return Root().AddChild("Wall", position).Add<BoxCollider>(size);
  }
};

TEST_F(PhysicsTest, TheNodeMovesEvenlyInEveryFrameAndStopsWithTheBody) {
  Walker& walker = AddWalker({0, 0}, Vec2{9, 0});
  walker.onStep = [&] { EXPECT_EQ(walker.GetNode().Position(), walker.Position()); };
  game.Frames(5);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = walker.GetNode().Position().x;
    game.Frames();
    // Frames and steps differ in length. Without smoothing, the node would stand still in some
    // frames and jump in others.
    EXPECT_NEAR(walker.GetNode().Position().x - before, Driver::FRAME, 1e-4);
  }
  walker.goal.reset();
  // Walk has already asked for its next move by now, so clearing the goal alone would not stop the
  // body at once.
  walker.Halt();
  const Vec2 stop = walker.Position();
  game.Wait(1);
  EXPECT_EQ(walker.GetNode().Position(), stop);
}

TEST_F(PhysicsTest, ATeleportIsNeitherSmearedNorLost) {
  Walker& walker = AddWalker({0, 0}, Vec2{99, 0});
  Node& node = walker.GetNode();
  // Six frames cover every way in which frames and steps can fall.
  for (int round = 1; round <= 6; ++round) {
    node.SetPosition({round * -5, 0});
    EXPECT_EQ(walker.Position(), node.Position());
    game.Frames();
    // One frame or step of walking is at most 0.02 units. A node smeared between the old and the
    // new place would be far outside the tolerance.
    EXPECT_NEAR(node.Position().x, round * -5, 0.03f);
  }
  walker.onStep = [&] { node.SetPosition({7, 0}); };
  game.Frames(2);
  EXPECT_EQ(node.Position(), Vec2(7, 0));
}

TEST_F(PhysicsTest, AWalkerGoesRoundAStandingBodyWithoutMovingIt) {
  Walker& fighter = AddWalker({1, 0});
  Walker& walker = AddWalker({0, 0}, Vec2{9, 0});
  game.Wait(2.5);
  // A free walker would be at 2.5, so the way round may cost at most 0.7.
  EXPECT_GT(walker.Position().x, 1.8f);
  EXPECT_LT(glm::distance(fighter.Position(), {1, 0}), 1e-3);
}

TEST_F(PhysicsTest, BodiesOnOneSpotPartAndTheHeavierGivesWayLess) {
  Walker& light = AddWalker({0, 0});
  Walker& heavy = AddWalker({0, 0});
  heavy.mass = 9;
  game.Wait(1);
  // The two must end 0.4 apart, the sum of their radii. With masses of 1 and 9 the light one moves
  // 0.36 and the heavy one 0.04.
  EXPECT_NEAR(glm::length(light.Position()), 0.9f * 2 * RADIUS, 0.02f);
  EXPECT_NEAR(glm::length(heavy.Position()), 0.1f * 2 * RADIUS, 0.02f);
}

TEST_F(PhysicsTest, AWallHoldsUntilItIsDisabledMovedOrOnALayerThatIsIgnored) {
  const int ghost = Physics::Layer("Ghost");
  const int stone = Physics::Layer("Stone");
  Physics::SetCollision(ghost, Physics::Layer("Default"), false);
  const std::vector<std::function<void(Walker&, Collider&)>> openings{
      [](Walker&, Collider& wall) { wall.SetEnabled(false); },
      [](Walker&, Collider& wall) {
        wall.GetNode().SetPosition({1, 5});
      },
      [](Walker&, Collider& wall) {
        wall.offset = {0, 5};
      },
      [&](Walker& walker, Collider&) { walker.GetNode().SetLayer(ghost); },
      [&](Walker&, Collider& wall) {
        // The wall spends two frames on its new layer before collisions are switched off, so the
        // change has to reach a contact that already exists.
        wall.GetNode().SetLayer(stone);
        game.Frames(2);
        Physics::SetCollision(0, stone, false);
      },
  };
  for (const auto& open : openings) {
    Collider& wall = AddWall({1, 0}, {0.4f, 4});
    Walker& walker = AddWalker({0, 0}, Vec2{9, 0});
    game.Wait(2);
    // The near face of the wall is at 1 - 0.2 = 0.8, and the walker's centre stays its radius
    // before that. A second after the opening it is one unit further.
    EXPECT_NEAR(walker.Position().x, 0.6f, 0.02f);
    open(walker, wall);
    game.Wait(1);
    EXPECT_NEAR(walker.Position().x, 1.6f, 0.05f);
    wall.GetNode().Destroy();
    walker.GetNode().Destroy();
  }
}

TEST_F(PhysicsTest, APooledBodyLeavesTheFieldAndReturnsWhereItIsPut) {
  Walker& pooled = AddWalker({1, 0}, Vec2{-9, 0});
  Walker& walker = AddWalker({0, 0}, Vec2{9, 0});
  game.Frames(2);
  pooled.GetNode().SetActive(false);
  game.Wait(2);
  EXPECT_NEAR(walker.Position().x, 2, 0.05f);

  pooled.GetNode().SetActive(true);
  pooled.GetNode().SetPosition({3, 0});
  game.Wait(1);
  // Going inactive ended the Walk routine, so the body no longer heads for its old goal and stands
  // where it was put.
  EXPECT_LT(glm::distance(pooled.Position(), {3, 0}), 1e-3);
  // The walker had to step aside, which shows that the returned body is solid again.
  EXPECT_GT(std::abs(walker.Position().y), 0.1f);
}

TEST_F(PhysicsTest, AnArmyQueuesCalmlyBehindItsFrontRankAndStaysInTheLane) {
  AddWall({0, 2.5f}, {40, 1});
  AddWall({0, -2.5f}, {40, 1});
  std::vector<Walker*> front;
  // Ten bodies 0.4 wide at a spacing of 0.4 fill the lane from -2 to 2, so there is no gap to slip
  // through.
  for (int i = 0; i < 10; ++i) front.push_back(&AddWalker({0, -1.8f + 0.4f * i}));
  std::vector<Walker*> army;
  for (int i = 0; i < 190; ++i) {
    // Rows of eight stand half a unit behind each other; the whole-number division i / 8 picks the
    // row. The small random shift keeps the grid from being perfectly regular.
    const Vec2 place{-1 - 0.5f * (i / 8), -1.6f + 0.45f * (i % 8)};
    army.push_back(&AddWalker(place + Random::InsideUnitCircle() * 0.05f, Vec2{3, 0}));
  }
  game.Wait(15);

  // Jitter is way that is travelled without getting anywhere.
  std::vector<std::vector<Vec2>> trails(army.size());
  // One walker's callback records the whole army, so all trails have one point for each step.
  army[0]->onStep = [&] {
    for (std::size_t i = 0; i < army.size(); ++i) trails[i].push_back(army[i]->Position());
  };
  game.Wait(1);
  for (const std::vector<Vec2>& trail : trails) {
    float way = 0;
    for (std::size_t i = 1; i < trail.size(); ++i) way += glm::distance(trail[i - 1], trail[i]);
    EXPECT_LT(way - glm::distance(trail.front(), trail.back()), 0.03f);
    EXPECT_LT(std::abs(trail.back().y), 2 - RADIUS + 0.03f);
    EXPECT_LT(trail.back().x, 0);
  }
  for (const Walker* fighter : front) EXPECT_NEAR(fighter->Position().x, 0, 0.02f);
}

}  // namespace
