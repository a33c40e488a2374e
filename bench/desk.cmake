# What a player feels of the pauses that pace the sends to a room: a pick clicked in a
# game dialog until the dialog handles events again, on the real server, with the
# end-to-end tests' players and tables.
if(TARGET morvane_roomclient AND TARGET morvane-server AND TARGET morvane_platform_testing AND benchmark_FOUND)
  set(e2e ${PROJECT_SOURCE_DIR}/tests/e2e)
  add_executable(pick_latency_bench ${CMAKE_CURRENT_LIST_DIR}/PickLatencyBench.cpp ${e2e}/DeskPlayer.cpp
                 ${e2e}/DeskTable.cpp ${e2e}/FamilyPlay.cpp ${e2e}/RoomServerRun.cpp ${e2e}/RoomWindows.cpp)
  target_include_directories(pick_latency_bench PRIVATE ${e2e})
  target_link_libraries(pick_latency_bench PRIVATE morvane_roomclient morvane_server morvane_platform_testing
                        benchmark::benchmark)
  add_dependencies(pick_latency_bench morvane-server morvane_art)
  target_compile_definitions(pick_latency_bench PRIVATE MORVANE_SERVER_BINARY="$<TARGET_FILE:morvane-server>")
endif()
