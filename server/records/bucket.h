// Binds a JetStream key-value bucket, creating it with the given number of
// copies when it does not exist yet (another instance may create it first).
#pragma once
#include <string>

struct __jsCtx;
struct __kvStore;

namespace records {

bool openBucket(__jsCtx* js, const std::string& name, int replicas, __kvStore** kv, std::string& error);

enum class Lookup { Found, Absent, Failed };
// The value under key as the bucket's leader holds it. A plain key-value get may
// be answered by any copy, and one that has not caught up yet answers with an
// older value or none: a value just written would look lost to the next read.
Lookup lookUp(__jsCtx* js, __kvStore* kv, const std::string& key, std::string& value,
              unsigned long long* revision = nullptr);
// The value under key, or false when there is none (or the store did not answer).
bool readKey(__jsCtx* js, __kvStore* kv, const std::string& key, std::string& value,
             unsigned long long* revision = nullptr);
// Writes value under key only while the key is still at revision `last` (0: not
// there yet). Two writers that read the same revision can both pass the server's
// own check of it while the first write is still being copied to the other nodes,
// so the write is named after that revision and the server drops the second one
// as a repeat.
bool writeIf(__jsCtx* js, __kvStore* kv, const std::string& key, const std::string& value, unsigned long long last);

}  // namespace records
