# The idle cost of an open game dialog with all its GIFs animating.
if(TARGET morvane_games)
  add_executable(game_idle_bench ${CMAKE_CURRENT_LIST_DIR}/GameIdleBench.cpp)
  target_link_libraries(game_idle_bench PRIVATE morvane_games)
  if(TARGET morvane_art)
    add_dependencies(game_idle_bench morvane_art)
  endif()
endif()
