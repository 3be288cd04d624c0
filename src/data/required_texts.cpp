#include "data/master_check.h"

namespace alpenglow {

const std::vector<std::string>& RequiredTextKeys() {
  static const std::vector<std::string> keys = {
      "Bgm_Normal", "Bgm_Random", "Camp_CreateGear", "Camp_Created", "Camp_Rest", "Camp_RestHeal",
      "Camp_RestHealBuff", "Camp_RestNoHeal", "Challenge_Level", "Challenge_Opened", "Collect_Card",
      "Collect_Gear", "Confirm", "ConfirmMusicRoom", "ConfirmMusicRoomExit", "ConfirmReally", "DealFirst",
      "Deck", "EndMountainOrder", "EndStaff_Title", "FirstDeal_AddStone", "FirstDeal_Choice",
      "FirstDeal_Departure", "HazardStrength", "IntoSack", "IntoSack_NoUse", "LangEn", "LangJp", "LanguageSelect",
      "Memory_Max", "MountainHeight", "MountainStart", "MountainStation", "MountainTrail", "NoPick", "NoPickBonus", "Ok",
      "PickOne", "RestLength", "SaveDone", "SoundLoad_Done", "SoundLoad_Error", "SoundLoad_Loading",
      "SoundLoad_Next", "SoundLoad_NoSound", "SoundLoad_Notice", "SoundLoad_Retry", "SoundLoad_RetryNo",
      "SoundLoad_RetryYes", "StageClear_0", "StrikeGuarded", "StrikeStill", "Trash", "Used", "View_NoPick", "View_PickOne", "Wait",
      "WatchChallenge",
      // Our own: the notice shown when the save file could not be read.
      "SaveDamaged_Title", "SaveDamaged_Backup", "SaveDamaged_Fresh",
      // Our own: the start-up screens.
      "Title_Start", "Title_Sub", "BeforeTitle_Line",
      // Our own: the second press of a choice that cannot be taken back, the rest's real heal.
      "ConfirmAgain", "Camp_RestHealToFull", "Camp_RestFull",
      // Our own: a save that could not be written, and the world map.
      "SaveFailed", "WorldMap_Choose", "WorldMap_Decide", "WorldMap_Close", "WorldMap_Cleared",
      "WorldMap_Rounds", "WorldMap_Hazards", "WorldMap_MusicRoom",
      // Our own: the climb history.
      "WorldMap_History", "History_Title", "History_Climbs", "History_Cards", "History_Deck", "History_Watch",
      "History_Keys", "History_Empty", "History_Cleared", "History_Lost", "History_GaveUp", "History_Climber",
      "History_Companion", "History_ColDate", "History_ColClimber", "History_ColMountain", "History_ColLevel",
      "History_ColResult", "History_ColHeight", "History_ColScore", "History_ColRounds", "History_Range",
      "History_DeckTitle", "History_Gears", "History_PlayedTimes", "History_ColCard", "History_ColTaken",
      "History_ColPlayed", "History_ColUnplayed", "History_ColClearHeld", "History_ColClearPlayed", "History_Damaged",
      "History_NoReplay", "History_WatchFailed",
      // Our own: a replay that no longer matches the game.
      "Replay_StoppedTitle", "Replay_Stuck", "Replay_EndedEarly", "Replay_Offered",
      // Our own: the settings window.
      "Config_Title", "Config_Language", "Config_FullScreen", "Config_Resolution", "Config_Quality",
      "Config_Quality0", "Config_Quality1", "Config_Quality2", "Config_Volume", "Config_FastMode",
      "Config_ReducedMotion", "Config_On", "Config_Off", "Config_Close", "Config_Giveup", "Config_ToTitle",
      "Config_ExitGame", "Config_DeleteSave", "Config_Download", "Config_License", "Config_MusicReturn",
      "Config_LicenseTitle", "Config_LicenseMissing", "Config_SaveFailed", "ConfirmToTitle", "ConfirmDeleteSave",
      // Our own: the staff roll, the screens after it and the companion's arrival.
      "EndSkip", "EndMemory", "EndCards", "EndPress", "EndStaff0_Work", "EndStaff0_Name", "EndStaff1_Work",
      "EndStaff1_Name", "EndStaff2_Work", "EndStaff2_Name", "AllClear_TitleA", "AllClear_TitleB",
      "AllClear_Text", "GrandEnding_Title", "GrandEnding_TextA", "GrandEnding_TextB", "FriendEntry_Title",
      "FriendEntry_Text", "Ending_SaveFailed",
  };
  return keys;
}

}  // namespace alpenglow
