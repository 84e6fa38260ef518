# The computer's turn per level and whole self-play games.
if(TARGET ai_test_support)
  bg_bench(ai_bench DEPS ai_test_support)
endif()
