// PictureCommands.cpp: starting a picture level or a photo puzzle, and printing the pieces, the full picture and
// the win wave.
#include "sim/PictureCommands.h"

#include <sstream>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "engine/Node.h"
#include "scenes/LevelOpening.h"
#include "screens/ChoiceList.h"
#include "screens/ImageCropper.h"
#include "sim/BoardCommands.h"
#include "sim/Session.h"

namespace {

// Reads two arguments starting at `at`, which is 0 for a picture and 1 for a photo, where the file
// name comes first. The caller must have checked the argument count, as the indexing here does
// not. col and row are written only when both numbers parse.
bool ParseSize(const std::vector<std::string>& args, std::size_t at, int& col, int& row, std::string& error) {
    auto c = Session::ParseInt(args[at], 2, 64, error);
    if (!c) return false;
    auto r = Session::ParseInt(args[at + 1], 2, 64, error);
    if (!r) return false;
    col = static_cast<int>(*c);
    row = static_cast<int>(*r);
    return true;
}

bool SetUpPicture(Session& session, const std::vector<std::string>& args, std::string& error) {
    int col = 0, row = 0;
    if (!Session::WantArgs(args, 2, error) || !ParseSize(args, 0, col, row, error)) return false;
    // Comes after the argument checks, so a mistyped size is refused without loading the scene.
    EnsureGameScene(session);
    return OpenPictureLevel(session.pictureTabs, col, row, error);
}

// A photo from a file, through the gallery and the cropper, as a player makes one: the selection stays centred.
bool SetUpPhoto(Session& session, const std::vector<std::string>& args, std::string& error) {
    int col = 0, row = 0;
    if (!Session::WantArgs(args, 3, error) || !ParseSize(args, 1, col, row, error)) return false;
    // Only sizes the cropper lists can be made; the entry found here is the position selected in
    // its drop-down below.
    const std::optional<int> entry = ImageCropper::EntryOfSize(col, row);
    if (!entry) {
        error = "the cropper offers no " + args[1] + " x " + args[2] + " board";
        return false;
    }
    EnsureGameScene(session);
    if (!OpenPhoto(args[0], error)) return false;
    GameCtrll& game = *GameCtrll::instance;
    ImageCropper* cropper = ImageCropper::instance;
    // The size is selected before confirming, since confirming ends the player's choice.
    cropper->mDropDownColRow->SetValue(*entry);
    cropper->Confirm();
    // Confirm's outcome is judged by the board itself: it must have the requested size and carry a
    // picture.
    if (game.Col() != col || game.Row() != row || !game.currentLevelInfo.pictureSource) {
        error = "the photo puzzle was not set up";
        return false;
    }
    return true;
}

// A board counts only when it has a size and a picture source, so a numbers level, which is opened
// without a source, is refused.
bool NeedPicture(std::string& error) {
    GameCtrll* game = GameCtrll::instance;
    if (game && game->Col() > 0 && game->currentLevelInfo.pictureSource) return true;
    error = "no picture board is set up (use picture C R or photo FILE C R first)";
    return false;
}

// Wraps a line writer in the checks the picture prints share. The writers can therefore use the
// board and its picture source without testing for them.
Handler Print(void (*lines)(Session&, const GameCtrll&)) {
    return [lines](Session& session, const std::vector<std::string>& args, std::string& error) {
        if (!Session::WantArgs(args, 0, error) || !NeedPicture(error)) return false;
        lines(session, *GameCtrll::instance);
        return true;
    };
}

// k runs over tile indexes, not board cells, so a piece keeps its line wherever it has slid. A 3x3
// board gives pieces 0 to 8.
void PiecesLines(Session& session, const GameCtrll& game) {
    for (int k = 0; k < game.Col() * game.Row(); ++k) {
        const eng::Material& m = *game.listCube[k]->material;
        std::ostringstream line;
        line << "piece " << k << " offset " << m.textureOffset.x << ' ' << m.textureOffset.y << " scale "
             << m.textureScale.x << ' ' << m.textureScale.y;
        session.Answer(line.str());
    }
}

void WaveLine(Session& session, const GameCtrll& game) {
    std::ostringstream line;
    line << "wave";
    for (const IndexWinPicture& group : game.listWinPicture) {
        line << " [";
        // The blank goes before each index except the first, so groups {0} and {1, 3} print as
        // "wave [0] [1 3]". With no groups the line is just "wave".
        for (std::size_t i = 0; i < group.indexs.size(); ++i) line << (i ? " " : "") << group.indexs[i];
        line << ']';
    }
    session.Answer(line.str());
}

void DoneLine(Session& session, const GameCtrll& game) {
    std::ostringstream line;
    // A missing mesh is an answer of its own, not an error, and the command still succeeds.
    if (!game.meshDonePicture) {
        session.Answer("done none");
        return;
    }
    const eng::Node& node = game.meshDonePicture->GetNode();
    // The texture may be null, in which case the size prints as 0x0. The shown flag is the node's
    // own and prints as 1 or 0, whatever its parents' state.
    const eng::Texture* picture = game.meshDonePicture->material->texture.get();
    line << "done " << node.name << " shown " << node.ActiveSelf() << " alpha "
         << game.meshDonePicture->material->color.a << " scale " << node.localScale.x << ' ' << node.localScale.y
         << " picture " << (picture ? picture->width : 0) << 'x' << (picture ? picture->height : 0);
    session.Answer(line.str());
}

// The edge highlights' opacity by tile index, to follow the wave frame by frame.
void EdgesLine(Session& session, const GameCtrll& game) {
    std::ostringstream line;
    line << "edges";
    for (int k = 0; k < game.Col() * game.Row(); ++k) {
        const eng::SpriteRenderer* edge = game.cubeCtrlls[k]->sprR_CanhWin;
        // A tile without an edge sprite prints 0, so the position in the line still gives the tile
        // index. A 0 can thus mean no sprite or a fully transparent one.
        line << ' ' << (edge ? edge->color.a : 0);
    }
    session.Answer(line.str());
}

}  // namespace

// Print runs here, at registration, and returns the handler that holds the chosen writer; the
// board is looked up only when the command is used.
void AddPictureCommands(CommandRegistry& registry) {
    registry.Add({"picture", "picture C R", SetUpPicture});
    registry.Add({"photo", "photo FILE C R", SetUpPhoto});
    registry.Add({"print pieces", "print pieces", Print(PiecesLines)});
    registry.Add({"print wave", "print wave", Print(WaveLine)});
    registry.Add({"print done", "print done", Print(DoneLine)});
    registry.Add({"print edges", "print edges", Print(EdgesLine)});
}
