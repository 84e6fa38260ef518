# A move's round trip between two players and a pairing, through a real nats-server on loopback.
if(TARGET bg_online_testing)
  bg_bench(online_bench DEPS bg_online_testing)
endif()
# The online load run: simulated players through a three-node cluster on
# loopback. A program that prints its figures, not part of the test suite.
if(TARGET bg_cluster_testing)
  add_executable(online_load ${CMAKE_CURRENT_SOURCE_DIR}/online/online_load.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/online/load_run.cpp)
  target_link_libraries(online_load PRIVATE bg_cluster_testing)
endif()
