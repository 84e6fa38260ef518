bg_bench(engine_bench DEPS bg_platform)
