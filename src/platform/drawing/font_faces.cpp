/*
 * Maps the game's design face names to faces installed here and builds pixel-sized fonts from
 * them, so text keeps one face regardless of what else the machine offers.
 */
#include "platform/drawing/font_faces.h"

namespace lumera {

QString installedFace(const QString& designFace)
{
    static const std::pair<QString, QString> kStandIns[] = {
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Book Antiqua"), QStringLiteral("P052")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comfortaa")},
    };
    // The search is linear with exact QString comparison, so a name that differs even in case is
    // returned unchanged.
    for (const auto& [design, installed] : kStandIns)
        if (design == designFace) return installed;
    return designFace;
}

QFont gameFont(const QString& designFace, int pixelSize)
{
    QFont font(installedFace(designFace));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace lumera
