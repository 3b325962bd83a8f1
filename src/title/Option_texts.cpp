/*
 * Picks the options window's long texts out of tables written here: a call for a translated text
 * hands L::Str seven versions, and the one for the current language comes back as a new string.
 * The order is fixed: Japanese, English, traditional Chinese, simplified Chinese, Korean, Spanish,
 * Indonesian; a text in the wrong place would show under the wrong language. Nothing translated is
 * cached, so a caller that keeps a text across a language change has to ask again. The credits
 * stand apart as one constant handed out by reference.
 */
#include "core/L.h"
#include "title/OptionTexts.h"

namespace zen {

// The numbers match those of paragraph(), so a page asks both for the same n; renumbering one
// alone would put a heading over the wrong text. The default branch serves 5 and also numbers
// outside 1 to 5: heading(0) and heading(9) both give the battle heading, with no error.
std::string OptionTexts::heading(int n) {
  switch (n) {
    case 1:
      return L::Str("Zenfall？", "Zenfall?", "Zenfall?", "Zenfall?", "Zenfall?", "Zenfall?", "Zenfall?");
    case 2:
      return L::Str("ゲーム説明", "Game description", "遊戲說明", "游戏说明", "게임 설명", "Instrucciones", "Cara Bermain");
    case 3:
      return L::Str("フィールド", "Field", "場地", "战场", "필드", "Áreas", "Field");
    case 4:
      return L::Str("ステータス", "Status", "能力値", "属性", "스테이터스", "Atributos", "Status");
    default:
      return L::Str("戦闘", "Battle", "戰鬥", "战斗", "전투", "Combate", "Pertempuran");
  }
}

// Strings that stand side by side are joined into one by the compiler, so the commas, not the line
// ends, part the languages; a lost comma would run two languages together. The paragraphs hold no
// line breaks, so wrapping is left to whatever shows them.
std::string OptionTexts::paragraph(int n) {
  switch (n) {
    case 1:
      return L::Str(
          "1回の戦闘でレベルが100以上上がることもあるRPGです。少し移動するだけで敵が強くなっていきます。"
          "ステータスによって連続攻撃やクリティカルが発生します。",
          "An RPG where one battle can raise your level by more than 100. Aim for the highest level you can "
          "reach within a limited number of battles.",
          "一場戰鬥就可能提升100級以上的RPG。目標是在有限的戰鬥次數內達到最高等級。",
          "一场战斗就可能提升100级以上的RPG。目标是在有限的战斗次数内达到最高等级。",
          "한 번의 전투로 레벨이 100 이상 오르기도 하는 RPG입니다. 제한된 전투 횟수 안에 최고 레벨을 노리세요.",
          "Un RPG en el que un solo combate puede subirte más de 100 niveles. El objetivo es llegar al nivel más "
          "alto con un número limitado de combates.",
          "RPG di mana satu pertarungan bisa menaikkan level lebih dari 100. Tujuannya adalah level tertinggi "
          "dalam jumlah pertarungan yang terbatas.");
    // The limit of 30 battles is typed into each of the seven strings, not taken from a constant,
    // so a change of that rule has to be carried into all of them by hand.
    case 2:
      return L::Str(
          "戦闘は30回までで、残りがなくなるとゲーム終了です。レベルが上がってもメニューでステータスを振り分けないと"
          "強くなりません。ゲーム終了時に到達レベルをランキングに登録できます。手に入れた装備とアンロックした"
          "アクセサリースロットは次のゲームに引き継がれますが、お金・レベル・ステータスは引き継がれません。",
          "You have only 30 battles; the game ends when none are left. A higher level makes you stronger only "
          "after you allot status points in the menu. At the end of a game you can enter the level you reached "
          "on the leaderboard. Equipment you gained carries over to the next game; money, level and status do not.",
          "戰鬥只有30次，用完時遊戲結束。等級提升後必須在選單中分配能力値才會變強。遊戲結束時可以將達到的等級登錄到排行榜。"
          "獲得的裝備會繼承到下一場遊戲，金錢、等級與能力値則不會。",
          "战斗只有30次，用完时游戏结束。等级提升后必须在菜单中分配属性才会变强。游戏结束时可以将达到的等级登录到排行榜。"
          "获得的装备会继承到下一局游戏，金钱、等级和属性则不会。",
          "전투는 30번까지이며 남은 횟수가 없으면 게임이 끝납니다. 레벨이 올라도 메뉴에서 스테이터스를 배분해야 강해집니다. "
          "게임이 끝나면 도달한 레벨을 랭킹에 등록할 수 있습니다. 얻은 장비는 다음 게임으로 이어지지만 돈, 레벨, 스테이터스는 "
          "이어지지 않습니다.",
          "Solo tienes 30 combates; el juego termina cuando no quedan. Subir de nivel solo te hace más fuerte si "
          "repartes los puntos de atributos en el menú. Al terminar puedes registrar tu nivel en la clasificación. "
          "El equipo obtenido pasa a la siguiente partida; el dinero, el nivel y los atributos no.",
          "Kamu hanya punya 30 pertarungan; permainan berakhir bila habis. Level yang naik baru membuatmu kuat "
          "setelah poin status dibagikan di menu. Di akhir permainan level yang dicapai bisa didaftarkan ke "
          "peringkat. Perlengkapan yang didapat terbawa ke permainan berikutnya; uang, level dan status tidak.");
    case 3:
      return L::Str(
          "初めは自分のレベルと適正レベルが同じくらいの場所で戦いましょう。適正レベルより上の敵はなかなか倒せません。",
          "Beginners should fight where the suitable level matches their own. Enemies above it are hard to beat.",
          "新手請在適合等級與自己等級相近的地方戰鬥。超過適合等級的敵人很難打倒。",
          "新手请在适合等级与自己等级相近的地方战斗。超过适合等级的敌人很难打倒。",
          "처음에는 자신의 레벨과 적정 레벨이 비슷한 곳에서 싸우세요. 적정 레벨보다 높은 적은 쉽게 쓰러뜨릴 수 없습니다.",
          "Al principio, combate donde el nivel adecuado sea como el tuyo. Los enemigos por encima son difíciles de "
          "vencer.",
          "Pemula sebaiknya bertarung di tempat yang level idealnya sama dengan level sendiri. Musuh di atasnya "
          "sulit dikalahkan.");
    case 4:
      return L::Str(
          "レベルが上がるとステータスポイントがもらえます。すぐに振り分けましょう。素早さと運が高いと連続攻撃や"
          "クリティカルが発生しやすくなります。",
          "Levels give status points: allot them at once. Your status sets off consecutive attacks and critical "
          "hits.",
          "等級提升會獲得能力値點數，請馬上分配。能力値會觸發連續攻擊與暴擊。",
          "等级提升会获得属性点数，请马上分配。属性会触发连续攻击和暴击。",
          "레벨이 오르면 스테이터스 포인트를 얻습니다. 바로 배분하세요. 스테이터스에 따라 연속 공격과 크리티컬이 발생합니다.",
          "Al subir de nivel recibes puntos de atributos: repártelos enseguida. Tus atributos provocan ataques "
          "seguidos y golpes críticos.",
          "Naik level memberi poin status: segera bagikan. Statusmu memicu serangan beruntun dan serangan kritis.");
    // Answers the same numbers as the default of heading(), so the two still match for an n out of
    // range.
    default:
      return L::Str(
          "戦闘はセミオートで進みます。戦闘中に画面をタッチするとHPを全回復できますが、大金がかかり、何度もはできません。",
          "Battles run semi-automatically. Touch the screen during a battle for a full recovery of HP: it costs a "
          "large sum and cannot be done often.",
          "戰鬥會半自動進行。戰鬥中觸碰畫面可以完全恢復HP，但需要大量金錢，且無法多次使用。",
          "战斗会半自动进行。战斗中触碰画面可以完全恢复HP，但需要大量金钱，且无法多次使用。",
          "전투는 반자동으로 진행됩니다. 전투 중 화면을 터치하면 HP를 모두 회복할 수 있지만 큰돈이 들고 자주 할 수는 없습니다.",
          "Los combates son semiautomáticos. Toca la pantalla durante un combate para recuperar todo el HP: cuesta "
          "mucho dinero y no se puede hacer a menudo.",
          "Pertarungan berjalan semi-otomatis. Sentuh layar saat bertarung untuk memulihkan semua HP: biayanya "
          "besar dan tidak bisa sering dilakukan.");
  }
}

// Japanese, English, Spanish and Indonesian carry one line break of their own; the two Chinese
// versions and Korean run on as a single line. The field that shows the note has to have room for
// both forms.
std::string OptionTexts::ratingNote() {
  return L::Str("面白ければぜひレビューをお願いします。\nレビューするとマップボーナスの使用上限が2回に増えます。",
                "If you enjoy the game, please rate it.\nRating it raises the use limit of the map bonus to 2.",
                "給予評價的話地圖獎勵的使用上限會增加到2次。", "给予评价后，地图奖励的使用上限会增加到2次。",
                "평가를 하면 지도 보너스의 사용 가능 횟수가 2회로 늘어납니다.",
                "Si dejas tu opinión o reseña,\nse ampliará a 2 veces el límite de uso de los bonus de mapas.",
                "Dengan memberi kami rating maka batas maksimal\npemakaian bonus petamu bertambah menjadi 2 kali.");
}

// The string is a function-local static, built on the first call and kept to the end of the
// program, so the returned reference stays valid. Its line breaks are the whole layout, with an
// empty line between sections.
const std::string& OptionTexts::credits() {
  static const std::string text =
      "作者\n"
      "Morvane\n"
      "\n"
      "素材\n"
      "Kiriha Tile Works (マップ素材)\n"
      "Studio Amaori (キャラ素材)\n"
      "Hoshizora Effects (エフェクト、マップ素材)\n"
      "Nagi Pixel Garden (エフェクト、マップ素材)\n"
      "Ironleaf Icons (アイテム素材)\n"
      "Kohaku Item Box (アイテム素材)\n"
      "Monster Atelier Rin (モンスター素材)\n"
      "Yamiyo Creatures (モンスター素材)\n"
      "Saikai Beast Lab (モンスター素材)\n"
      "Oboro Fiends (モンスター素材)\n"
      "\n"
      "Tsukimi Sound Room (BGM、SE素材)\n"
      "Harukaze Music (BGM素材)";
  return text;
}

}  // namespace zen
