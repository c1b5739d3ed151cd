// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textencoding.h"

#include "core/encodingtables.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <initializer_list>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// Turns an encoding's name into a shared object that decodes bytes, encodes text and tells which
// characters it can hold. A lookup tries the encodings already made, then the table of known
// names, then the platform's converters. A converter that proves to be one byte per character
// becomes a pair of arrays, byte to UTF-16 unit and back, like the known one-byte encodings. Once
// made, an object changes only in its atomic store of learnt answers.
struct KnownEncoding
{
    const char16_t *name;
    std::initializer_list<const char16_t *> aliases;
    const EncodingTables::UpperHalf *upperHalf; // null: UTF-8
};

// Internet names and their registered aliases.
const KnownEncoding knownEncodings[] = {
    {u"macintosh",
     {u"mac", u"csMacintosh", u"x-mac-roman", u"macroman"},
     &EncodingTables::macRoman},
    {u"windows-1252", {u"cp1252", u"x-cp1252", u"cswindows1252"}, &EncodingTables::windows1252},
    {u"ISO-8859-1",
     {u"ISO_8859-1", u"ISO_8859-1:1987", u"iso-ir-100", u"latin1", u"l1", u"IBM819", u"CP819",
      u"csISOLatin1", u"ISO8859-1"},
     &EncodingTables::latin1},
    {u"ISO-8859-15",
     {u"ISO_8859-15", u"Latin-9", u"latin9", u"csISO885915", u"ISO8859-15"},
     &EncodingTables::latin9},
    {u"US-ASCII",
     {u"ASCII", u"us", u"ANSI_X3.4-1968", u"iso-ir-6", u"ISO646-US", u"csASCII"},
     &EncodingTables::ascii},
    {u"UTF-8", {u"utf8", u"csUTF8"}, nullptr},
};

bool sameName(QStringView a, const char16_t *b)
{
    return a.compare(QStringView(b), Qt::CaseInsensitive) == 0;
}

// The tables list bytes 128 to 255 only; the lower half is ASCII, so byte 65 gives U+0041 and byte
// 200 takes upper[72].
std::array<char16_t, 256> fullTable(const EncodingTables::UpperHalf &upper)
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 128; ++b)
        table[b] = char16_t(b);
    for (int b = 0; b < 128; ++b)
        table[128 + b] = upper[b];
    return table;
}

// A converter of the platform is one byte per character when every byte reads
// as one character on its own and a run of all bytes reads as the same.
std::optional<std::array<char16_t, 256>> singleByteTable(const QByteArray &name)
{
    std::array<char16_t, 256> table{};
    QString singles;
    for (int b = 0; b < 256; ++b) {
        QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
        const char byte = char(b);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        if (s.size() != 1)
            return std::nullopt;
        table[b] = s.front().unicode();
        singles += s;
    }
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    // A multi-byte encoding may read each byte alone as one unit, yet join some of them in a run.
    // This one decoder sees bytes 0 to 255 in order, so such joining shows as a difference.
    QStringDecoder decoder(name.constData());
    if (decoder.decode(all) != singles)
        return std::nullopt;
    return table;
}

} // namespace

TextEncoding::TextEncoding(Kind kind, QString name)
    : m_kind(kind)
    , m_name(std::move(name))
{}

// Builds the reverse table from the forward one, with an entry for every UTF-16 unit, so that
// canHold(), code() and encode() can index it without a range check.
std::shared_ptr<const TextEncoding> TextEncoding::singleByte(QString name,
                                                             const std::array<char16_t, 256> &table)
{
    std::shared_ptr<TextEncoding> e(new TextEncoding(Kind::SingleByte, std::move(name)));
    e->m_toUnicode = table;
    e->m_fromUnicode.assign(0x10000, -1);
    // Lower codes win, so ASCII keeps its own bytes.
    for (int b = 255; b >= 0; --b) {
        // U+FFFD stands for a byte without a character, so it is never encoded to one. If bytes
        // 202 and 32 read as the same character, 202 is stored first and 32 then replaces it.
        if (table[b] != 0xFFFD)
            e->m_fromUnicode[table[b]] = qint16(b);
    }
    return e;
}

std::shared_ptr<const TextEncoding> TextEncoding::converter(const QByteArray &name)
{
    if (auto table = singleByteTable(name))
        return singleByte(QString::fromLatin1(name), *table);
    std::shared_ptr<TextEncoding> e(new TextEncoding(Kind::Converter, QString::fromLatin1(name)));
    e->m_converterName = name;
    e->m_held = std::make_unique<std::atomic<qint8>[]>(0x10000);
    return e;
}

std::shared_ptr<const TextEncoding> TextEncoding::macRoman()
{
    static const auto encoding = singleByte(u"macintosh"_s, fullTable(EncodingTables::macRoman));
    return encoding;
}

std::shared_ptr<const TextEncoding> TextEncoding::forName(QStringView name)
{
    // Held for both the search and the making, so two threads asking for one name get one object.
    // Nothing is taken out of the list, which keeps each encoding alive.
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const TextEncoding>> made;
    std::lock_guard lock(mutex);

    for (const auto &e : made) {
        if (e->name().compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    for (const KnownEncoding &known : knownEncodings) {
        bool match = sameName(name, known.name);
        for (const char16_t *alias : known.aliases)
            match = match || sameName(name, alias);
        if (!match)
            continue;
        const QString canonical = QString::fromUtf16(known.name);
        for (const auto &e : made) {
            // An alias misses the search above: once "ISO-8859-1" is made, "latin1" gets here and
            // finds it by its canonical name.
            if (e->name() == canonical)
                return e;
        }
        std::shared_ptr<const TextEncoding> e;
        // This has to be the object macRoman() gives, not a second copy. That method takes no
        // lock, so calling it under this one cannot deadlock.
        if (canonical == u"macintosh")
            e = macRoman();
        else if (known.upperHalf)
            e = singleByte(canonical, fullTable(*known.upperHalf));
        else
            e = std::shared_ptr<const TextEncoding>(new TextEncoding(Kind::Utf8, canonical));
        made.push_back(e);
        return e;
    }

    // Any other encoding the platform's converters know.
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) {
            // Only printable ASCII without spaces goes on, so toLatin1() loses nothing and the C
            // string has no early end.
            return c.unicode() <= u' ' || c.unicode() > u'~';
        }))
        return nullptr;
    const QByteArray latin = name.toLatin1();
    if (!QStringDecoder(latin.constData()).isValid() ||
        !QStringEncoder(latin.constData()).isValid())
        return nullptr;
    auto e = converter(latin);
    made.push_back(e);
    return e;
}

QString TextEncoding::decode(QByteArrayView bytes) const
{
    switch (m_kind) {
    case Kind::SingleByte: {
        QString text(bytes.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        // Through uchar, since char may be signed: byte 0xE9 must index 233, not -23.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            out[i] = m_toUnicode[uchar(bytes[i])];
        return text;
    }
    case Kind::Utf8: {
        // A leading U+FEFF is text like any other character, as in every other encoding.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8.decode(bytes);
    }
    case Kind::Converter:
        break;
    }
    QStringDecoder decoder(m_converterName.constData());
    return decoder.decode(bytes);
}

std::optional<QByteArray> TextEncoding::encode(QStringView text, qsizetype *badIndex) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool held = canHold(text[i]);
        // Only a whole surrogate pair is a character, and a converter judges
        // it as one, so that a character it cannot hold is named as that.
        if (held && m_kind != Kind::SingleByte && text[i].isSurrogate()) {
            // In "a", high half, low half, "b" the pair is judged at index 1, and the ++i below
            // skips its other half, so the loop goes on at 3. A refused pair leaves i at 1, the
            // index reported.
            held = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            if (held && m_kind == Kind::Converter)
                held = converterCanHold(text.sliced(i, 2));
            if (held)
                ++i;
        }
        if (!held) {
            if (badIndex)
                *badIndex = i;
            return std::nullopt;
        }
    }
    switch (m_kind) {
    case Kind::SingleByte: {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        // Every unit has passed canHold(), so no -1 is cut down to a byte here.
        for (qsizetype i = 0; i < text.size(); ++i)
            bytes[i] = char(m_fromUnicode[text[i].unicode()]);
        return bytes;
    }
    case Kind::Utf8:
        return text.toUtf8();
    case Kind::Converter:
        break;
    }
    QStringEncoder encoder(m_converterName.constData());
    QByteArray bytes = encoder.encode(text);
    // Characters that pass one by one could still fail as a run, so the whole text must come back
    // the same. No single character can be named then, hence index 0.
    if (encoder.hasError() || decode(bytes) != text) {
        if (badIndex)
            *badIndex = 0;
        return std::nullopt;
    }
    return bytes;
}

bool TextEncoding::canHold(QChar c) const
{
    switch (m_kind) {
    case Kind::SingleByte:
        return m_fromUnicode[c.unicode()] >= 0;
    case Kind::Utf8:
        return true;
    case Kind::Converter:
        break;
    }
    if (c.isSurrogate())
        return true; // judged with its partner in encode()
    std::atomic<qint8> &known = m_held[c.unicode()];
    qint8 answer = known.load(std::memory_order_relaxed);
    if (answer == 0) {
        answer = converterCanHold(QStringView(&c, 1)) ? 1 : 2;
        // Two threads may both find 0 and try the same unit, but they store the same answer. No
        // other data depends on it, so relaxed order is enough.
        known.store(answer, std::memory_order_relaxed);
    }
    return answer == 1;
}

bool TextEncoding::converterCanHold(QStringView character) const
{
    QStringEncoder encoder(m_converterName.constData());
    const QByteArray bytes = encoder.encode(character);
    // A converter may write a substitute without reporting an error; decoding the bytes back shows
    // it, as the result differs.
    return !encoder.hasError() && decode(bytes) == character;
}

int TextEncoding::code(QChar c) const
{
    if (m_kind == Kind::SingleByte)
        return m_fromUnicode[c.unicode()];
    return canHold(c) ? int(c.unicode()) : -1;
}

QString TextEncoding::fold(QStringView text) const
{
    QString folded = text.toString();
    if (m_kind == Kind::Utf8)
        return folded;
    for (QChar &c : folded) {
        if (!canHold(c))
            c = u'?';
    }
    return folded;
}
