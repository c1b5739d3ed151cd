// SPDX-License-Identifier: GPL-3.0-or-later
#include "elastic/elasticerror.h"

#include <QtGlobal>
#include <array>
#include <new>
#include <stdexcept>
#include <typeinfo>

using namespace Qt::StringLiterals;

// Carries layout failures with their kind and turns any caught exception into message box text.
// describeElasticError() rethrows the exception to sort it by type into a report, and
// elasticErrorText() formats that report, taking the kind's name from elasticErrorTypeName(). The
// report holds its own copy of the message, so it stays valid after the exception is gone.
ElasticError::ElasticError(ElasticErrorKind kind, const QString &message)
    : m_kind(kind)
    , m_message(message)
    , m_what(message.toUtf8())
{}

ElasticErrorKind ElasticError::kind() const noexcept
{
    return m_kind;
}

const QString &ElasticError::message() const noexcept
{
    return m_message;
}

const char *ElasticError::what() const noexcept
{
    // Points into the UTF-8 copy held by this object, so the pointer is good only as long as the
    // error itself; a temporary conversion would leave it dangling.
    return m_what.constData();
}

QString elasticErrorTypeName(ElasticErrorKind kind)
{
    // Indexed by the enumerator's value, so the order must follow ElasticErrorKind: IllegalCast is
    // 0 and Unknown 15. The assertion below checks the count, not the order.
    static const std::array names{
        u"Illegal Cast Exception"_s,
        u"Key Not Found Exception"_s,
        u"Nil Object Exception"_s,
        u"Out Of Bounds Exception"_s,
        u"Out Of Memory Exception"_s,
        u"RegEx Exception"_s,
        u"RegEx Search Pattern Exception"_s,
        u"Shell Not Available Exception"_s,
        u"Shell Not Running Exception"_s,
        u"Stack Overflow Exception"_s,
        u"Type Mismatch Exception"_s,
        u"Unsupported Format Exception"_s,
        u"End Exception"_s,
        u"Invalid Parent Exception"_s,
        u"Runtime Exception"_s,
        u"Unknown Exception"_s,
    };
    static_assert(names.size() == static_cast<std::size_t>(ElasticErrorKind::Unknown) + 1);
    return names.at(static_cast<std::size_t>(kind));
}

ElasticErrorReport describeElasticError(const std::exception_ptr &failure)
{
    // Rethrowing a null exception_ptr is undefined, so no failure gives the default report:
    // Unknown with an empty message.
    if (!failure)
        return {};
    try {
        // Handlers are tried from the top, so std::exception must stay below the types derived
        // from it, or it would catch them all as Runtime.
        std::rethrow_exception(failure);
    } catch (const ElasticError &error) {
        return {error.kind(), error.message()};
    } catch (const std::bad_cast &error) {
        return {ElasticErrorKind::IllegalCast, QString::fromUtf8(error.what())};
    } catch (const std::out_of_range &error) {
        return {ElasticErrorKind::OutOfBounds, QString::fromUtf8(error.what())};
    } catch (const std::bad_alloc &error) {
        return {ElasticErrorKind::OutOfMemory, QString::fromUtf8(error.what())};
    } catch (const std::exception &error) {
        return {ElasticErrorKind::Runtime, QString::fromUtf8(error.what())};
    } catch (...) {
        // Something thrown that is no std::exception has no text to read.
        return {};
    }
}

QString elasticErrorText(const ElasticErrorReport &report)
{
#ifdef Q_OS_WIN
    const QString lineBreak = u"\r\n"_s;
#else
    const QString lineBreak = u"\n"_s;
#endif
    return u"An Elastic Window error occurred."_s + lineBreak + lineBreak + u"Type: "_s +
           elasticErrorTypeName(report.kind) + lineBreak + u"Message: "_s + report.message +
           lineBreak;
}
