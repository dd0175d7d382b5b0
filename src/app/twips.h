#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Places of the form designer, given in twips: 15 twips make one pixel at 96 dots per inch.
namespace Twips {

constexpr int perPixel = 15;

inline int pixels(int twips)
{
    return (twips + perPixel / 2) / perPixel;
}
inline QPoint point(const QPoint &twips)
{
    return {pixels(twips.x()), pixels(twips.y())};
}
inline QSize size(int width, int height)
{
    return {pixels(width), pixels(height)};
}
inline QRect rect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

} // namespace Twips
