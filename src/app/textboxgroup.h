#pragma once

#include "app/textbox.h"

#include <array>

// A row of text boxes that are filled, read and cleared together, in the order of the texts
// they stand for (the lines of an address).
template <std::size_t N> class TextBoxGroup {
public:
    using Texts = std::array<QString, N>;

    TextBoxGroup() = default;
    explicit TextBoxGroup(const std::array<TextBox *, N> &boxes)
        : m_boxes(boxes)
    {
    }

    TextBox *operator[](std::size_t i) const { return m_boxes[i]; }
    TextBox *first() const { return m_boxes.front(); }
    auto begin() const { return m_boxes.begin(); }
    auto end() const { return m_boxes.end(); }

    Texts texts() const
    {
        Texts texts;
        for (std::size_t i = 0; i < N; ++i)
            texts[i] = m_boxes[i]->text();
        return texts;
    }
    void setTexts(const Texts &texts) const
    {
        for (std::size_t i = 0; i < N; ++i)
            m_boxes[i]->setText(texts[i]);
    }
    void clear() const
    {
        for (TextBox *box : m_boxes)
            box->clear();
    }
    // Enter in each box but the last moves the focus to the next one.
    void moveFocusOnEnter() const
    {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            TextBox *next = m_boxes[i + 1];
            QObject::connect(m_boxes[i], &QLineEdit::returnPressed, next,
                             [next] { next->setFocus(); });
        }
    }

private:
    std::array<TextBox *, N> m_boxes{};
};
