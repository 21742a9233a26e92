/*
 * Rewrites captions so a screen reader reads them as Russian. In each word holding at least one
 * Cyrillic letter, Latin letters drawn like Cyrillic ones are swapped for those Cyrillic letters.
 */
#include "app/access/readable_russian.h"

namespace lumera {
namespace {

// Latin letters and the Cyrillic letters drawn alike.
constexpr char16_t kLookAlikes[][2] = {
    {u'a', u'а'}, {u'c', u'с'}, {u'e', u'е'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'}, {u'y', u'у'},
    {u'A', u'А'}, {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'K', u'К'}, {u'M', u'М'},
    {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'},
};

bool isCyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic;
}

QChar cyrillicLookAlike(QChar c)
{
    for (const auto& pair : kLookAlikes)
        if (c.unicode() == pair[0]) return QChar(pair[1]);
    return c;
}

} // namespace

QString readableRussian(const QString& caption)
{
    QString readable = caption;
    qsizetype wordStart = 0;
    while (wordStart < readable.size()) {
        qsizetype wordEnd = wordStart;
        bool russian = false;
        while (wordEnd < readable.size() && readable[wordEnd].isLetter()) russian |= isCyrillic(readable[wordEnd++]);
        if (russian)
            for (qsizetype i = wordStart; i < wordEnd; ++i) readable[i] = cyrillicLookAlike(readable[i]);
        // The +1 skips the non-letter that ended the word.
        wordStart = wordEnd + 1;
    }
    return readable;
}

} // namespace lumera
