// Binds a JetStream key-value bucket, creating it with the given number of
// copies when it does not exist yet (another instance may create it first).
#pragma once
#include <string>

struct __jsCtx;
struct __kvStore;

namespace records {

bool openBucket(__jsCtx* js, const std::string& name, int replicas, __kvStore** kv, std::string& error);
// The value under key, or false when there is none (or the store did not answer).
bool readKey(__kvStore* kv, const std::string& key, std::string& value, unsigned long long* revision = nullptr);

}  // namespace records
