// Dialog units to pixels.
#include "platform/dialogunits.h"

#include <QFontMetrics>

#include <algorithm>

namespace quorvane {

namespace {
// The average width is taken over the alphabet, as the platform the layouts were made for did.
constexpr QStringView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
}

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    m_baseX = std::max(1, (metrics.horizontalAdvance(kAlphabet.toString()) / 26 + 1) / 2);
    m_baseY = std::max(1, metrics.height());
}

QRect DialogUnits::rect(int x, int y, int width, int height) const
{
    return QRect(x * m_baseX / 4, y * m_baseY / 8, width * m_baseX / 4, height * m_baseY / 8);
}

QSize DialogUnits::size(int width, int height) const
{
    return QSize(width * m_baseX / 4, height * m_baseY / 8);
}

} // namespace quorvane
