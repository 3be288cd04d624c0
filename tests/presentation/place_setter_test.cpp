/*
 * Applies place records to a stage environment and checks which parts of it change and which keep
 * their earlier values. The fixture installs a small database with one mountain and one stored
 * place, and owns the environment that the setters write to. Tests either look a place up by
 * mountain and number or pass a record they built themselves, so only the lookups need a stored
 * place. The last tests call the catalogue directly, which turns names into looks for particles,
 * terrain and sky.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/db.h"
#include "presentation/place_catalogue.h"
#include "presentation/place_setter.h"

namespace alpenglow::presentation {
namespace {

// Leaves everything but label, scene and locator at its default, so a test shows just the fields
// it is about.
MstMountLocationEntity Place(const char* label) {
  MstMountLocationEntity r;
  r.Label = label;
  r.Scene = "Terrain_Meadow";
  r.Locator = "Start";
  return r;
}

class PlaceSetterTest : public ::testing::Test {
 protected:
  // The mountain A03 supplies the wind, and A03_4 is the place that lookups by name and number can
  // find.
  void SetUp() override {
    auto data = std::make_shared<MstCard>();
    MstMountainEntity m;
    m.Label = "A03";
    m.WindBase = 2.5f;
    m.WindX = -1.0f;
    m.WindY = 0.25f;
    m.WindZ = 0.5f;
    data->Mountain.push_back(m);
    MstMountLocationEntity rec = Place("A03_4");
    rec.Sky = "Sky_Evening";
    rec.SkyRotation = 30.0f;
    rec.SkySpeed = 2.0f;
    data->MountLocation.push_back(rec);
    DB::Install(data);
  }
  // The database is global, so it is emptied again to keep this data out of other tests.
  void TearDown() override { DB::Install(nullptr); }

  StageEnvironment env;
};

TEST_F(PlaceSetterTest, FogOnlyWhenAnyChannelIsSet) {
  MountainLocationSetupper setter(env);
  MstMountLocationEntity foggy = Place("A03_0");
  foggy.FogR = 100;
  foggy.FogG = 110;
  foggy.FogB = 120;
  foggy.FogSt = 12;
  foggy.FogEd = 250;
  setter.Setup(foggy);
  EXPECT_EQ(env.fog.color, (engine::Color{100, 110, 120, 255}));
  EXPECT_FLOAT_EQ(env.fog.start, 12.0f);
  EXPECT_FLOAT_EQ(env.fog.end, 250.0f);

  struct Case {
    int r, g, b;
    bool changes;
  };
  const Case cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {0, 0, 9, true}};
  for (const Case& c : cases) {
    // Puts the known fog back before each case, so that fog left unchanged can be told from fog
    // newly set.
    setter.Setup(foggy);
    MstMountLocationEntity next = Place("A03_1");
    next.FogR = c.r;
    next.FogG = c.g;
    next.FogB = c.b;
    // The range differs from the foggy place too, which shows that colour and distances are kept
    // or replaced together.
    next.FogSt = 1;
    next.FogEd = 2;
    setter.Setup(next);
    if (c.changes) {
      EXPECT_EQ(env.fog.color, (engine::Color{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), 255}));
      EXPECT_FLOAT_EQ(env.fog.end, 2.0f);
    } else {
      EXPECT_EQ(env.fog.color, (engine::Color{100, 110, 120, 255}));  // the previous place's fog stays
      EXPECT_FLOAT_EQ(env.fog.end, 250.0f);
    }
  }
}

TEST_F(PlaceSetterTest, LightAndShadow) {
  struct Case {
    const char* light;
    const char* shadow;
    bool place_light;
    bool shadow_on;
  };
  const Case cases[] = {
      {"", "", false, false},
      {"", "Shadow_Soft", false, false},  // a shadow needs a light
      {"Light_Evening", "", true, false},
      {"Light_Evening", "Shadow_Soft", true, true},
  };
  // A tint that marks the scene's own light, so the fallback in light() can be recognised when the
  // place brings none.
  env.scene_light.tint = {1, 2, 3, 255};
  for (const Case& c : cases) {
    // A setter for each case: its destructor tears the place down, so no light or shadow carries
    // over to the next row.
    MountainLocationSetupper setter(env);
    MstMountLocationEntity r = Place("A03_2");
    r.Light = c.light;
    r.Shadow = c.shadow;
    setter.Setup(r);
    EXPECT_EQ(env.place_light.has_value(), c.place_light) << c.light << "/" << c.shadow;
    EXPECT_EQ(env.shadow, c.shadow_on) << c.light << "/" << c.shadow;
    if (!c.place_light) {
      EXPECT_EQ(env.light().tint, (engine::Color{1, 2, 3, 255}));  // the scene's own light
    }
  }
}

TEST_F(PlaceSetterTest, SkyTurnsAtItsSpeed) {
  MountainLocationSetupper setter(env);
  // Mountain and number are joined to the label A03_4, the place stored by the fixture.
  ASSERT_TRUE(setter.Setup("A03", 4));
  EXPECT_TRUE(env.sky.has_value());
  EXPECT_FLOAT_EQ(env.sky_rotation, 30.0f);
  setter.Update(0.5f);
  setter.Update(0.25f);
  // Speed 2 over 0.75 s adds 1.5 to the starting 30. The rotation lives in the environment, so the
  // steps add up there.
  EXPECT_FLOAT_EQ(env.sky_rotation, 31.5f);

  MstMountLocationEntity still = Place("A03_5");
  still.Sky = "Sky_Day";
  still.SkyRotation = 10.0f;
  setter.Setup(still);
  // This record sets no speed, so a whole second leaves the sky at its starting rotation.
  setter.Update(1.0f);
  EXPECT_FLOAT_EQ(env.sky_rotation, 10.0f);

  setter.Setup(Place("A03_6"));  // no sky: nothing turns
  EXPECT_FALSE(env.sky.has_value());
  EXPECT_FLOAT_EQ(setter.skyRotSpeed(), 0.0f);
}

TEST_F(PlaceSetterTest, MissingPlaceChangesNothing) {
  MountainLocationSetupper setter(env);
  setter.Setup("A03", 4);
  // There is no A03_8. The failed lookup must leave the current place alone, and the record of
  // A03_4 is still the one reported.
  EXPECT_FALSE(setter.Setup("A03", 8));
  EXPECT_EQ(MountainLocationSetupper::GetLocation("A03", 8), nullptr);
  ASSERT_NE(setter.data(), nullptr);
  EXPECT_EQ(setter.data()->Label, "A03_4");
}

TEST_F(PlaceSetterTest, WindComesFromTheMountainOfTheLabel) {
  MountainLocationSetupper setter(env);
  // This label is not stored as a place, but the mountain is found from its part before the
  // underscore, A03.
  setter.Setup(Place("A03_7"));
  EXPECT_FLOAT_EQ(env.wind.base, 2.5f);
  EXPECT_EQ(env.wind.direction, (Vec3{-1.0f, 0.25f, 0.5f}));
  // Cleared so that any write by the next setups would show.
  env.wind = {};
  setter.Setup(Place("Z99_0"));  // no such mountain: the wind stays
  EXPECT_FLOAT_EQ(env.wind.base, 0.0f);
  // A scene without a wind generator takes no wind, even though A03 has a base of 2.5.
  env.has_wind_generator = false;
  setter.Setup(Place("A03_1"));
  EXPECT_FLOAT_EQ(env.wind.base, 0.0f);
}

TEST_F(PlaceSetterTest, OverlayAndParticles) {
  MountainLocationSetupper setter(env);
  MstMountLocationEntity r = Place("A03_3");
  r.ParaA = 0.4f;
  r.CamParticle = "CamParticle_Snow";
  r.EnvParticle = "EnvParticle_Mist";
  r.EnvParticle2 = "EnvParticle_Fireflies";
  r.Env2Loop = false;
  // The three particle slots are filled independently. The camera slot's look follows the camera
  // while the environment slot's does not, and Env2Loop reaches the second environment look.
  setter.Setup(r);
  EXPECT_FLOAT_EQ(env.overlay_alpha, 0.4f);
  ASSERT_TRUE(env.cam_particle && env.env_particle && env.env_particle2);
  EXPECT_EQ(env.cam_particle->kind, ParticleKind::Snow);
  EXPECT_TRUE(env.cam_particle->follows_camera);
  EXPECT_EQ(env.env_particle->kind, ParticleKind::Mist);
  EXPECT_FALSE(env.env_particle->follows_camera);
  EXPECT_FALSE(env.env_particle2->loop);

  // Reset removes what the place made; a name with no look makes nothing.
  MstMountLocationEntity plain = Place("A03_4");
  plain.EnvParticle = "EnvParticle_Xyzzy";
  setter.Setup(plain);
  // The earlier place had filled these three slots, so this shows both that they were emptied and
  // that an unknown name refills none.
  EXPECT_FALSE(env.cam_particle || env.env_particle || env.env_particle2);

  // Without an overlay in the scene, ParaA has nothing to change.
  float before = env.overlay_alpha;
  env.has_overlay = false;
  r.ParaA = 0.9f;
  setter.Setup(r);
  EXPECT_FLOAT_EQ(env.overlay_alpha, before);
}

TEST_F(PlaceSetterTest, DestroyingTheSetterTearsThePlaceDown) {
  {
    // The inner scope ends the setter's life before the check. The environment belongs to the
    // fixture and outlives it, so it can still be examined.
    MountainLocationSetupper setter(env);
    setter.Setup("A03", 4);
    EXPECT_TRUE(env.terrain && env.sky);
  }
  EXPECT_FALSE(env.terrain || env.sky);
}

// The telling word may stand at the start, in the middle or at the end, as in rain_drops,
// EnvBlizzardHeavy and VolcanicAsh. Sakura leads to petals although the kind's own word is not in
// it. Without a match the result is empty, not a default kind.
TEST(PlaceCatalogue, ParticleNamesByWord) {
  const std::pair<const char*, std::optional<ParticleKind>> cases[] = {
      {"CamParticle_Snow", ParticleKind::Snow},         {"EnvBlizzardHeavy", ParticleKind::Blizzard},
      {"rain_drops", ParticleKind::Rain},               {"EnvWind01", ParticleKind::WindStreaks},
      {"Leaves_Autumn", ParticleKind::Leaves},          {"EnvFirefly", ParticleKind::Fireflies},
      {"Sparks_Camp", ParticleKind::Sparks},            {"VolcanicAsh", ParticleKind::Ash},
      {"NightStars", ParticleKind::Stars},              {"MorningMist", ParticleKind::Mist},
      {"Sakura", ParticleKind::Petals},                 {"Dust", ParticleKind::Dust},
      {"", std::nullopt},                               {"Nothing_Here", std::nullopt},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(ParticleFor(name), kind) << name;
}

// The seed follows from the terrain's name: two names differ, and asking again for the same one
// repeats it, so a place looks the same on each visit. The second argument turns on the snow,
// which also changes the ground colour.
TEST(PlaceCatalogue, DifferentTerrainsAndSkiesDiffer) {
  TerrainLook a = TerrainFor("Terrain_A00", false), b = TerrainFor("Terrain_A01", false);
  EXPECT_NE(a.seed, b.seed);
  EXPECT_EQ(TerrainFor("Terrain_A00", false).seed, a.seed);  // stable
  TerrainLook w = TerrainFor("Terrain_A00", true);
  EXPECT_TRUE(w.snowcaps && w.snowfield);
  EXPECT_NE(w.ground, a.ground);
  EXPECT_TRUE(SkyFor("Sky_Night").stars);
  EXPECT_TRUE(SkyFor("Aurora").aurora);
  EXPECT_FALSE(SkyFor("Sky_Cloudy").sun_visible);
}

}  // namespace
}  // namespace alpenglow::presentation
