// Operation_Instruction_UI: the three pages that explain the touch controls,
// each a text and a picture, turned with wrapping page buttons. The teaching
// mission and the options screen open it; its close button frees it.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Operation_Instruction_UI : public Control {
    FF_CLASS(Operation_Instruction_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI".
    static Node* build();

    Operation_Instruction_UI();

    // The pages in order: {"Text": key, "Pic": picture}.
    Array Operation_Ins_List;
    int Current_Num = 0;

    void last();
    void next();
    void quit();
    // Shows page Current_Num (wrapped); a mission that turns the page calls it.
    void show_ins();

protected:
    void _ready() override;

private:
};

}  // namespace ff::game
