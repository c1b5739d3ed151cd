// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The failure types a report can name, in the order a failure is matched against them.
enum class ElasticErrorKind {
    IllegalCast,
    KeyNotFound,
    NilObject,
    OutOfBounds,
    OutOfMemory,
    RegEx,
    RegExSearchPattern,
    ShellNotAvailable,
    ShellNotRunning,
    StackOverflow,
    TypeMismatch,
    UnsupportedFormat,
    End,
    InvalidParent,
    Runtime,
    Unknown,
};

// A failure of the layout engine itself: a control that is gone, no longer where its record
// says, or no longer of the kind recorded.
class ElasticError final : public std::exception
{
public:
    ElasticError(ElasticErrorKind kind, const QString &message);

    ElasticErrorKind kind() const noexcept;
    const QString &message() const noexcept;
    const char *what() const noexcept override;

private:
    ElasticErrorKind m_kind;
    QString m_message;
    QByteArray m_what;
};

struct ElasticErrorReport
{
    ElasticErrorKind kind = ElasticErrorKind::Unknown;
    QString message;
};

// "Illegal Cast Exception" and so on.
QString elasticErrorTypeName(ElasticErrorKind kind);

// Names a caught failure: the engine's own by their kind, the standard ones by what they mean
// (a failed cast, an index out of range, exhausted memory, any other run-time failure).
ElasticErrorReport describeElasticError(const std::exception_ptr &failure);

// The text of the message box that reports a failure, lines ended by the platform's line break.
QString elasticErrorText(const ElasticErrorReport &report);
