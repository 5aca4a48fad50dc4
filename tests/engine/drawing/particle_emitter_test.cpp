/*
 * Checks the life of particles by letting game time pass, then counting them or reading pixels.
 */
#include "engine/drawing/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/drawing/drawing_test.h"

namespace {

class ParticleEmitterTest : public DrawingTest {
 protected:
  static ParticleEmitter& AddEmitter(ParticleSettings settings) {
    settings.sprite = Sprite("white");
    return Root().AddChild("Sparks").Add<ParticleEmitter>(settings);
  }
};

TEST_F(ParticleEmitterTest, AParticleFliesFadesAndDies) {
  AddEmitter({.burst = 1, .speed = {4, 4}, .direction = {90, 90}, .colors = {{1, 0, 0, 1}}});
  game.Wait(0.5);
  // Half a second at 4 units a second is 2 units, or 20 pixels straight up. At 0.9 seconds it is
  // 36 pixels up and has faded, and at 1.1 it is gone.
  EXPECT_EQ(At(0, 20), RED);
  EXPECT_NEAR(Count(RED), 10 * 10, 10);
  game.Wait(0.4);
  EXPECT_NEAR(At(0, 36).r, 73, 10);
  game.Wait(0.2);
  EXPECT_EQ(Count(BLACK), SCREEN * SCREEN);
}

TEST_F(ParticleEmitterTest, AStreamEndsWithItsDurationAndStartsAfreshWhenEnabledAgain) {
  auto& emitter = AddEmitter({.burst = 3, .rate = 21, .duration = 0.5f, .lifeTime = {9, 9}});
  game.Wait(2);
  // The stream gives 21 * 0.5 = 10.5, so 10 whole particles beside the burst of 3. They live 9
  // seconds, so none has died yet.
  EXPECT_EQ(emitter.ParticleCount(), 3 + 10);
  emitter.GetNode().SetActive(false);
  emitter.GetNode().SetActive(true);
  EXPECT_EQ(emitter.ParticleCount(), 3);
}

TEST_F(ParticleEmitterTest, OnlyRealTimeParticlesGoOnInAPauseAndNoneTakeTheGamesRandomNumbers) {
  Random::Seed(7);
  // This is the first number after the seed. Drawing the same one at the end shows that the
  // emitters took none in between.
  const std::uint64_t expected = Random::Bits();
  Random::Seed(7);
  Time::SetScale(0);
  auto& scaled = AddEmitter({.burst = 5});
  auto& real = AddEmitter({.burst = 5, .useRealTime = true});
  game.Wait(1.1);
  EXPECT_EQ(scaled.ParticleCount(), 5);
  EXPECT_EQ(real.ParticleCount(), 0);
  EXPECT_EQ(Random::Bits(), expected);
}

}  // namespace
