#pragma once

#include "files/fileerror.h"

#include <optional>
#include <utility>
#include <variant>

// What a file operation gives back: its value, or the error that stopped it. It converts to true
// when it holds the value; the value is reached with * and ->, only then.
template <typename T> class FileResult {
public:
    FileResult(T value)
        : m_content(std::move(value))
    {
    }
    FileResult(FileError error)
        : m_content(std::move(error))
    {
    }

    explicit operator bool() const { return std::holds_alternative<T>(m_content); }

    const T &operator*() const & { return std::get<T>(m_content); }
    T &operator*() & { return std::get<T>(m_content); }
    T &&operator*() && { return std::get<T>(std::move(m_content)); }
    const T *operator->() const { return &std::get<T>(m_content); }
    T *operator->() { return &std::get<T>(m_content); }

    // The error, or nothing when there is a value.
    std::optional<FileError> error() const
    {
        if (const FileError *error = std::get_if<FileError>(&m_content))
            return *error;
        return std::nullopt;
    }

private:
    std::variant<T, FileError> m_content;
};
