# A move's round trip between two players and a pairing, through a real nats-server on loopback.
if(TARGET bg_online_testing)
  bg_bench(online_bench DEPS bg_online_testing)
endif()
