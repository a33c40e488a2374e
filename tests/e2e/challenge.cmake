# Challenge climbs: room windows of the client join a ladder of the real server and play its levels.
morvane_test(e2e_challenge_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChallengeE2ETest.cpp ${CMAKE_CURRENT_LIST_DIR}/GameTally.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DeskPlayer.cpp ${CMAKE_CURRENT_LIST_DIR}/FamilyPlay.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoomServerRun.cpp ${CMAKE_CURRENT_LIST_DIR}/RoomWindows.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameFilm.cpp
  DEPS morvane_roomclient morvane_server morvane_gifencoder morvane_platform_testing morvane_qt_test_main
  LABELS e2e)
add_dependencies(e2e_challenge_tests morvane-server morvane_art)
target_compile_definitions(e2e_challenge_tests PRIVATE MORVANE_SERVER_BINARY="$<TARGET_FILE:morvane-server>")
