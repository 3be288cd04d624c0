/*
 * Builds six fixed place records, each paired with the hazard that stands on its stage. A local
 * helper turns one row of arguments into a record and fills in the values that the rows share,
 * such as the locator and the sky speed. Nothing is looked up in the database, so the list works
 * before any data is installed.
 */
#include "demo_places.h"

#include "data/climb_enums.h"

namespace alpenglow {
namespace {

// The arguments are positional and neighbours share types, so swapped numbers still compile. In
// the first row 214, 226, 236 become the fog colour and 30, 420 become FogSt and FogEd.
MstMountLocationEntity Place(const char* label, const char* scene, const char* light, const char* sky, float skyRot,
                             int fr, int fg, int fb, int st, int ed, float para, const char* cam, const char* env,
                             const char* env2, bool winter, bool fire) {
  MstMountLocationEntity r;
  r.Label = label;
  r.Scene = scene;
  r.Locator = "Start";
  r.Light = light;
  r.Sky = sky;
  r.SkyRotation = skyRot;
  r.SkySpeed = 0.5f;
  r.FogR = fr;
  r.FogG = fg;
  r.FogB = fb;
  r.FogSt = st;
  r.FogEd = ed;
  r.ParaA = para;
  r.CamParticle = cam;
  r.EnvParticle = env;
  r.EnvParticle2 = env2;
  r.Env2Loop = true;
  r.Winter = winter;
  r.CampFire = fire;
  return r;
}

}  // namespace

// Labels must stay distinct: the stage preview puts them in its picture names, and a repeated one
// would overwrite earlier screenshots.
std::vector<DemoPlace> DemoPlaces() {
  return {
      {Place("D00_0", "Terrain_Meadow_Forest", "Light_Morning", "Sky_Morning", 10, 214, 226, 236, 30, 420, 0.15f, "",
             "EnvParticle_Leaves", "EnvParticle_Pollen", false, false),
       EnemyAttack::Type::Slope},
      {Place("D01_4", "Terrain_Rock_Ridge", "Light_Cloud", "Sky_Cloudy", 40, 170, 178, 190, 10, 200, 0.3f,
             "CamParticle_Rain", "EnvParticle_Mist", "", false, false),
       EnemyAttack::Type::Rain},
      {Place("D02_7", "Terrain_Snow_Summit", "Light_Snow", "Sky_Storm", 0, 226, 232, 242, 5, 150, 0.25f,
             "CamParticle_Blizzard", "EnvParticle_Wind", "", true, false),
       EnemyAttack::Type::Blizzard},
      {Place("D03_9", "Terrain_Volcano_Ash", "Light_Evening", "Sky_Sunset", 80, 200, 140, 120, 40, 380, 0.2f, "",
             "EnvParticle_Ash", "EnvParticle_Sparks", false, false),
       EnemyAttack::Type::Blast},
      {Place("D04_5", "Terrain_Snow_Peak", "Light_Night", "Sky_Aurora_Night", 120, 30, 50, 90, 60, 500, 0.35f, "",
             "EnvParticle_Snow", "EnvParticle_Stars", true, false),
       EnemyAttack::Type::Aurora},
      {Place("D05_3", "Terrain_Camp_Hut", "Light_Night", "Sky_Night_Star", 200, 40, 46, 80, 50, 420, 0.3f, "",
             "EnvParticle_Fireflies", "EnvParticle_Stars", false, true),
       EnemyAttack::Type::Dark},
  };
}

}  // namespace alpenglow
