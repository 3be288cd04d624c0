# The battle widgets: cards and deck views, gear buttons, hover help, balloons and tutorial
# pages, the player and mountain panels, and the pictures they draw.
add_library(alpenglow_ui_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/c_font_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_hand_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/card_tap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/deck_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/deck_view_pile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ending_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover_help_content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover_help_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover_help_sender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover_help_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mountain_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mountain_panel_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures_motifs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_status_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_status_panel_icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_status_panel_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_input_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_balloon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_balloon_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_card_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_card_face.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_gear_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_mover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_tutorial_rules.cpp
)
target_link_libraries(alpenglow_ui_widgets PUBLIC alpenglow_ui alpenglow_battle alpenglow_sound)
alpenglow_warnings(alpenglow_ui_widgets)
