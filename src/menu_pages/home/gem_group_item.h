#pragma once

#include "platform/scene/node.h"

namespace mosaria {

class Text;

/// The diamond balance. A tap offers more for watching an ad, when one is ready.
class GemGroupItem : public Component {
public:
    Text* txtDiamand = nullptr;

    void RefrashGemCount();

private:
    void OnCreated() override;
    void OnShown() override { RefrashGemCount(); }
    static void OnClickButton();
};

/// At the right end of a top bar, moved by `offset`. It grows to the left with the balance.
GemGroupItem& AddGemGroupItem(Node& bar, Vec2 offset);

}  // namespace mosaria
