bg_bench(record_bench DEPS bg_record bg_platform)
