bg_bench(rules_bench DEPS bg_rules)
