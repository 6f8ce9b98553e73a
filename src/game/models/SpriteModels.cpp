/*
 * Fills the one shared sprite library by handing it to each sprite family in turn. Register
 * defines no shape itself: a family adds its own, and a new family needs its own call here to be
 * registered along with the rest.
 */
#include "game/models/SpriteModels.h"

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/ActivitySprites.h"
#include "game/models/sprites/BadgeSprites.h"
#include "game/models/sprites/HeroBoxSprites.h"
#include "game/models/sprites/HeroSprites.h"
#include "game/models/sprites/HudSprites.h"
#include "game/models/sprites/ItemSprites.h"
#include "game/models/sprites/LevelSprites.h"
#include "game/models/sprites/MapSprites.h"
#include "game/models/sprites/MenuSprites.h"
#include "game/models/sprites/ScoreSprites.h"
#include "game/models/sprites/TurnplateSprites.h"

namespace game {

void SpriteModels::Register() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Instance();
    sprites::ItemSprites::Register(library);
    sprites::HeroSprites::Register(library);
    sprites::BadgeSprites::Register(library);
    sprites::LevelSprites::Register(library);
    sprites::MapSprites::Register(library);
    // This family is split in two, so both calls are needed: the HUD's shapes and the dialogs'
    // shapes are registered separately.
    sprites::HudSprites::RegisterHud(library);
    sprites::HudSprites::RegisterDialog(library);
    sprites::ScoreSprites::Register(library);
    sprites::MenuSprites::Register(library);
    sprites::HeroBoxSprites::Register(library);
    sprites::TurnplateSprites::Register(library);
    sprites::ActivitySprites::Register(library);
}

}  // namespace game
