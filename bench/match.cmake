# One frame of the match scene: timers, actions and drawing in software off-screen.
if(TARGET bg_match)
  bg_bench(match_bench DEPS bg_match)
  target_compile_definitions(match_bench PRIVATE BG_ASSET_DIR="${BG_ASSET_DIR}")
  if(TARGET bg_assets)
    add_dependencies(match_bench bg_assets)
  endif()
endif()
