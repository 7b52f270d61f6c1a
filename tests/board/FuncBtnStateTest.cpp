#include "BoardViewFixture.h"

#include "board/FuncBtnState.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace boardtest;

class FuncBtnStateTest : public BoardViewTest {
protected:
    void SetUp() override
    {
        BoardViewTest::SetUp();
        GameObject* button = GameObject::Create<RectTransform>("Button", m_Layer);
        look = button->AddComponent<FuncBtnState>();
        look->m_BgImage = button->AddComponent<Image>();
        look->m_BgSprites = {Sprite::Circle(), Sprite::Ring(4.0f)};
        look->m_RedPointImage = GameObject::Create<RectTransform>("RedPoint", button)->AddComponent<Image>();
        look->m_RedPointSprites = {Sprite::Circle(20.0f), Sprite::Ring(2.0f, 20.0f)};
        look->m_NumText = AddText("Num", button);
        look->m_AddText = AddText("Add", button);
        look->m_NameText = AddText("Name", button);
        look->m_NameColor = Color(0.9f, 0.8f, 0.2f, 1.0f);
    }

    static Text* AddText(const char* name, GameObject* parent)
    {
        return GameObject::Create<RectTransform>(name, parent)->AddComponent<Text>();
    }

    FuncBtnState* look = nullptr;
};

TEST_F(FuncBtnStateTest, EnabledAndDisabledLooksUseTheirSpritesAndColours)
{
    const Color disabled(75 / 255.0f, 60 / 255.0f, 84 / 255.0f, 1.0f);
    look->SetState(false);
    EXPECT_EQ(look->m_BgImage->sprite, look->m_BgSprites[1]);
    EXPECT_EQ(look->m_RedPointImage->sprite, look->m_RedPointSprites[1]);
    ExpectColor(look->m_NameText->color, disabled, "name");
    ExpectColor(look->m_NumText->color, disabled, "number");
    ExpectColor(look->m_AddText->color, disabled, "add");

    look->SetState(true);
    EXPECT_EQ(look->m_BgImage->sprite, look->m_BgSprites[0]);
    EXPECT_EQ(look->m_RedPointImage->sprite, look->m_RedPointSprites[0]);
    ExpectColor(look->m_NameText->color, look->m_NameColor, "name");
    ExpectColor(look->m_NumText->color, Color::White(), "number");
    ExpectColor(look->m_AddText->color, Color::White(), "add");
}

TEST_F(FuncBtnStateTest, AButtonWithoutRedPointOrTextsStillTakesItsLook)
{
    look->m_RedPointImage = nullptr;
    look->m_NumText = look->m_AddText = look->m_NameText = nullptr;
    look->SetState(false);
    look->UpdateState();
    EXPECT_EQ(look->m_BgImage->sprite, look->m_BgSprites[1]);
}

TEST_F(FuncBtnStateTest, TheRedPointShowsOnlyWithoutTheSubscription)
{
    look->UpdateState();
    EXPECT_TRUE(look->m_RedPointImage->gameObject()->activeSelf());
    PlayerDataModule::Instance().SetIsSubscribed(true);
    look->UpdateState();
    EXPECT_FALSE(look->m_RedPointImage->gameObject()->activeSelf());
}

} // namespace
} // namespace pairwell
