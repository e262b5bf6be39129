#pragma once
// Paints one program strip from its FrameContent. Holds no state about the
// list: everything it paints comes from the model and the style option (it
// only remembers the measures of the last font).

#include <QFontMetrics>
#include <QIcon>
#include <QRect>
#include <QStyledItemDelegate>
#include <array>
#include <memory>

namespace horalis {

struct FrameContent;

// Where each part of a strip goes for a given font: the designed places
// (number at 58, title at 98, schedule at 450, actions from 613) when the
// texts fit them, wider columns when they do not.
struct FrameLayout {
    QRect numberBox, titleBox, modeIcon, clock;
    int scheduleLeft = 450;
    int firstActionLeft = 613;
    int actionWidth = 52;
    int actionPitch = 57;
    int width = 958;

    static FrameLayout forFont(const QFontMetrics &metrics);
};

class FrameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FrameDelegate(QObject *parent = nullptr);
    ~FrameDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void paintFrame(QPainter *painter, const QRect &rect, const QPalette &palette, const QFont &font,
                    const FrameContent &content, bool selected, bool marked = false) const;

private:
    // Measuring the texts of a font is dear: done once per font.
    const FrameLayout &layoutFor(const QFont &font) const;

    mutable QFont m_layoutFont;
    mutable FrameLayout m_layout;
    mutable bool m_layoutValid = false;
    // The pictures: constant resources, not list state. Read at the first
    // strip painted, since an empty list at start needs none.
    struct Pictures {
        QIcon powerOn, powerOff, clock;
        std::array<QIcon, 4> modes;
    };
    const Pictures &pictures() const;
    mutable std::unique_ptr<Pictures> m_pictures;
};

} // namespace horalis
