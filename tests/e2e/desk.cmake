# Games at a common desk: room windows of the client play whole bouts on the real server.
morvane_test(e2e_desk_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DeskPlayE2ETest.cpp ${CMAKE_CURRENT_LIST_DIR}/DeskPlayer.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DeskTable.cpp ${CMAKE_CURRENT_LIST_DIR}/FamilyPlay.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoomServerRun.cpp ${CMAKE_CURRENT_LIST_DIR}/RoomWindows.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameFilm.cpp
  DEPS morvane_roomclient morvane_server morvane_gifencoder morvane_platform_testing morvane_qt_test_main
  LABELS e2e)
add_dependencies(e2e_desk_tests morvane-server morvane_art)
target_compile_definitions(e2e_desk_tests PRIVATE MORVANE_SERVER_BINARY="$<TARGET_FILE:morvane-server>")
