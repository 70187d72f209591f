#pragma once

#include <QIcon>

// The shared image list of 104 pictures (22 × 22 at 1×) that menus, the
// launcher window and launcher forms show for items. Every index has a
// picture of the program's own, drawn as vectors so it stays sharp at any
// scale; where the desktop's icon theme has a fitting icon, that is used.
class MenuImageList final {
public:
    static constexpr int kSize = 22;

    QIcon icon(int index) const;
    int count() const;

private:
    mutable QIcon m_cache[104];
};

// The program's own picture for an index, ignoring the icon theme.
QIcon drawnMenuImage(int index);
