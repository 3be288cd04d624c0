# The battle widgets: cards and deck views, gear buttons, hover help, balloons and tutorial
# pages, the player and mountain panels, and the pictures they draw.
add_library(alpenglow_ui_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/c_font_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_tap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover_help_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover_help_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mountain_panel_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_status_panel_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_input_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_balloon_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_tutorial_rules.cpp
)
target_link_libraries(alpenglow_ui_widgets PUBLIC alpenglow_ui alpenglow_battle)
alpenglow_warnings(alpenglow_ui_widgets)
