#pragma once

// The screen cursors the program shows: the default one, the busy one of long work in
// the catalogue, the one of a running query.
enum TCursor { crDefault, crHourGlass, crSQLWait };

// Shows a cursor over the whole program for the lifetime of a scope. Every way out of
// the scope, an error included, puts the cursor back.
class CursorGuard {
public:
    explicit CursorGuard(TCursor cursor);
    ~CursorGuard();
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

    // Shows another cursor from now on; crDefault puts back the one from before.
    void set(TCursor cursor);

private:
    bool overriding_ = false;
};
