#pragma once
// One prepared SQLite statement, finalised when it goes out of scope. A store keeps
// the ones it runs often and resets them after each use (see Use).
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Statement {
public:
    // One use of a kept statement: reset with its bindings cleared when the use ends,
    // so it holds no read transaction open between uses.
    class Use {
    public:
        explicit Use(Statement& s) : s_(s) {}
        ~Use() { s_.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        Statement* operator->() const { return &s_; }
        Statement& operator*() const { return s_; }

    private:
        Statement& s_;
    };

    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, int64_t value);
    // Bound as a blob: names are GBK bytes, not UTF-8 text.
    Statement& Bind(int index, std::string_view bytes);
    // True while a row is there; false at the end or on an error.
    bool Step();
    // True when the statement ran to its end.
    bool Run();
    int64_t Int(int column) const;
    std::string Bytes(int column) const;
    void Reset();

private:
    sqlite3_stmt* stmt_ = nullptr;
    int last_ = 0;
};

} // namespace server
