#pragma once

// While it lives, file permissions are checked for the "nobody" user even when the tests run as
// root, so that a read-only file or folder really refuses writes.
class Unprivileged {
public:
    Unprivileged();
    ~Unprivileged();
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

private:
    int m_previousUid;
};
