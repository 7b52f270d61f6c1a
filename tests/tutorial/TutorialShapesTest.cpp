// Both tutorials on every phone shape: the lesson's message stands above its board, never on a
// row; the hand points at cells, not at words; the message layer's card, its tap label and the
// lifted pairs-left number keep apart.

#include "../flow/GameSceneFixture.h"

#include "platform/render/NullRenderer.h"
#include "shell/BGCanvas.h"
#include "shell/ScreenAdapter.h"
#include "support/LayoutCheck.h"
#include "tutorial/FirstGameSceneBuilder.h"
#include "tutorial/FirstGuideController.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideMaskLayer.h"
#include "tutorial/GuideSceneBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pairwell {
namespace {

using namespace scenetest;
using testsupport::LayoutCheck;

constexpr const char* LongMessage =
    "<Size=60>Check Line by Line</Size>\n\n<Size=50>Check the beginning of the first line on the left and the "
    "ending of the last line on the right, there might be pairs.</Size>";

class TutorialShapesTest : public GameSceneTest, public ::testing::WithParamInterface<LayoutCheck::Shape> {
protected:
    void SetUp() override
    {
        GameSceneTest::SetUp();
        GuideSceneBuilder::RegisterScene();
        FirstGameSceneBuilder::RegisterScene();
        const LayoutCheck::Shape shape = GetParam();
        m_Screen = std::make_unique<NullRenderer>(
            platform::Vector2{static_cast<float>(shape.width), static_cast<float>(shape.height)});
        UiSystem::Install(m_Screen.get());
        // The layers made before the screen changed follow its shape, as at a start on it.
        ScreenAdapter::Fit(BGCanvas::Instance()->gameObject());
        ScreenAdapter::Fit(Manager().canvas()->gameObject());
    }
    void TearDown() override
    {
        GameSceneTest::TearDown();
        m_Screen.reset();
    }

    template <typename Controller>
    Controller& Load(pairwell::Scene scene, const std::string& root)
    {
        SceneManager::LoadScene(SceneName(scene));
        RunFrames(90); // the lesson has shown its first pair with the hand
        GameObject* object = GameObject::Find(root);
        Controller* controller = object != nullptr ? object->GetComponent<Controller>() : nullptr;
        EXPECT_NE(controller, nullptr) << root;
        return *controller;
    }

    static std::string Faults() { return LayoutCheck::ReportOnScreen(); }

    // The message layer up with a long message and the pairs-left number lifted over it.
    static std::string FaultsUnderTheMessageLayer(GuideMaskLayer& mask, platform::RectTransform* pairs)
    {
        mask.Show(LongMessage, [] {});
        mask.Lift(pairs);
        RunFrames(60);
        return Faults();
    }

    std::unique_ptr<NullRenderer> m_Screen;
};

TEST_P(TutorialShapesTest, TheGuidedLessonKeepsItsMessageAboveItsBoard)
{
    auto& guide = Load<GuideController>(pairwell::Scene::Guide, GuideSceneBuilder::RootName);
    EXPECT_EQ(Faults(), "") << GetParam().name;
    EXPECT_EQ(FaultsUnderTheMessageLayer(*guide.m_GuideMask.Get(), guide.m_HintTipRect.Get()), "") << GetParam().name;
}

TEST_P(TutorialShapesTest, TheFirstGameKeepsItsMessageAboveItsBoard)
{
    auto& guide = Load<FirstGuideController>(pairwell::Scene::FirstGame, std::string(SceneName(pairwell::Scene::FirstGame)));
    EXPECT_EQ(Faults(), "") << GetParam().name;
    EXPECT_EQ(FaultsUnderTheMessageLayer(*guide.m_GuideMask.Get(), guide.m_HintTipRect.Get()), "") << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialShapesTest, ::testing::ValuesIn(LayoutCheck::PhoneShapes()),
                         [](const ::testing::TestParamInfo<LayoutCheck::Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace pairwell
