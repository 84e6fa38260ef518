# Store flush, save-file write and an HTTP round trip through the main queue.
pkg_check_modules(BG_BENCH_HTTPLIB IMPORTED_TARGET cpp-httplib)
if(TARGET bg_settings AND TARGET PkgConfig::BG_BENCH_HTTPLIB)
  bg_bench(services_bench DEPS bg_settings PkgConfig::BG_BENCH_HTTPLIB)
endif()
