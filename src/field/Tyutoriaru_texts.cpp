/*
 * Holds the wording of the tutorial pages and returns the one asked for, keeping no state of its
 * own. Each L::Str call passes seven texts in a fixed order: Japanese, English, traditional
 * Chinese, simplified Chinese, Korean, Spanish, Indonesian. Page numbers double as positions in
 * the saved dataV, so swapping two cases would make existing saves withhold the wrong page.
 */
#include "core/L.h"
#include "field/Tyutoriaru.h"

namespace zen {

std::string TyutoriaruPageText(int32_t page) {
  switch (page) {
    // Due at zero wins. The limit of 30 battles is written out in all seven texts, so a change of
    // the limit has to be repeated in each of them.
    case 0:
      return L::Str(
          "チュートリアル\n\nZenfallへようこそ!\n\n1ゲームで戦闘できるのは最大30回までです。戦闘回数がなくなるとゲーム終了です。それまでにできるだけレベルを上げましょう。\n\n画面をタッチするとキャラクターが移動します。最初は適正レベルより高いエリアの敵は倒しにくいので注意しましょう。",
          "Tutorial\n\nA game allows at most 30 battles. When none are left, the game is over. Gain as many levels as you can before then.\n\nAt first, enemies in areas above your suitable level are hard to beat, so be careful.",
          "Tutorial\n\n歡迎來到Zenfall!\n\n1場遊戲最多只能戰鬥30次。戰鬥次數用完遊戲就結束。在那之前盡可能提升等級吧。\n\n一開始在適合LV以上的區域敵人很難打倒，請注意。",
          "Tutorial\n\n欢迎来到Zenfall!\n\n1局游戏最多只能战斗30次。战斗次数用完游戏就结束。在那之前尽量提升等级吧。\n\n一开始在适合LV以上的区域敌人很难打倒，请注意。",
          "Tutorial\n\nZenfall에 오신 것을 환영합니다!\n\n1게임에서 전투는 최대 30회까지입니다. 전투 횟수가 없어지면 게임이 끝납니다. 그때까지 레벨을 최대한 올리세요.\n\n처음에는 적정 레벨보다 높은 구역의 적은 쓰러뜨리기 어려우니 주의하세요.",
          "Tutorial\n\n¡Bienvenido a Zenfall!\n\nUna partida permite como máximo 30 BATTLE POINT. Cuando no quede ninguno, la partida termina. Sube todos los niveles que puedas antes.\n\nAl principio, los enemigos de las zonas por encima de tu nivel APTO son difíciles de vencer.",
          "Tutorial\n\nSelamat datang di Zenfall!\n\nSatu permainan memberi paling banyak 30 BATTLE POINT. Permainan selesai jika sudah habis. Naikkan level sebanyak mungkin sebelum itu.\n\nPada awalnya, musuh di area di atas level Tepat sulit dikalahkan.");
    // Due after the first win. The wording takes for granted that this win brought a level-up and
    // that the menu button sits at the top right; it has to change along with either.
    case 1:
      return L::Str(
          "チュートリアル\n\nレベルアップおめでとうございます!\n\nレベルアップで獲得したステータスポイントを振り分けてキャラクターを強くしましょう。\n\n右上のメニューボタンから振り分けができます。",
          "Tutorial\n\nCongratulations on your level-up!\n\nAllot the status points gained by levelling up to make your hero stronger.\n\nYou can do this from the MENU button at the top right.",
          "Tutorial\n\n恭喜升級!\n\n分配升級獲得的能力點數讓角色變強吧。\n\n可以從右上的MENU按鈕進行分配。",
          "Tutorial\n\n恭喜升级!\n\n分配升级获得的属性点让角色变强吧。\n\n可以从右上的MENU按钮进行分配。",
          "Tutorial\n\n레벨업을 축하합니다!\n\n레벨업으로 얻은 스테이터스 포인트를 배분하여 캐릭터를 강하게 만드세요.\n\n오른쪽 위의 MENU 버튼에서 배분할 수 있습니다.",
          "Tutorial\n\n¡Enhorabuena por subir de nivel!\n\nReparte los puntos de atributo obtenidos para hacer más fuerte a tu personaje.\n\nPuedes hacerlo desde el botón MENU, arriba a la derecha.",
          "Tutorial\n\nSelamat atas kenaikan level!\n\nBagikan poin status yang didapat dari kenaikan level untuk memperkuat karaktermu.\n\nIni bisa dilakukan dari tombol MENU di kanan atas.");
    // Due after the second win. The advice depends on the map: low suitable levels around the
    // start, and a downward route that a beginner can manage.
    case 2:
      return L::Str(
          "チュートリアル\n\n適正レベルの低いスタート地点付近から移動してみましょう。\n\n最初は下の方へ進むのがおすすめです。",
          "Tutorial\n\nTry leaving the starting area, where the suitable levels are low.\n\nAt first, heading downwards is recommended.",
          "Tutorial\n\n試著從適合LV較低的起點附近移動吧。\n\n一開始推薦往下方前進。",
          "Tutorial\n\n试着从适合LV较低的起点附近移动吧。\n\n一开始推荐往下方前进。",
          "Tutorial\n\n적정 레벨이 낮은 시작 지점 근처에서 이동해 봅시다.\n\n처음에는 아래쪽으로 나아가는 것을 추천합니다.",
          "Tutorial\n\nIntenta salir de la zona inicial, donde los niveles APTO son bajos.\n\nAl principio se recomienda ir hacia abajo.",
          "Tutorial\n\nCobalah keluar dari area awal yang level Tepatnya rendah.\n\nPada awalnya disarankan bergerak ke bawah.");
    // Due after the third win. It assumes that the hero has earned money by then and that
    // equipment is kept for the next game.
    case 3:
      return L::Str(
          "チュートリアル\n\nお金が貯まったので武器を買ってみましょう。武器や防具でキャラクターは強くなります。\n\n装備品は次のゲームにも引き継がれるので、できるだけ多く集めましょう。",
          "Tutorial\n\nYou have earned some money, so buy a weapon. Weapons and armour make your hero stronger.\n\nEquipment carries over into the next game, so collect as much as you can.",
          "Tutorial\n\n存了一些錢，來買武器吧。武器和防具能讓角色變強。\n\n裝備會繼承到下一場遊戲，盡量多收集吧。",
          "Tutorial\n\n存了一些钱，来买武器吧。武器和防具能让角色变强。\n\n装备会继承到下一局游戏，尽量多收集吧。",
          "Tutorial\n\n돈이 모였으니 무기를 사 봅시다. 무기와 방어구로 캐릭터가 강해집니다.\n\n장비는 다음 게임에도 이어지니 최대한 많이 모으세요.",
          "Tutorial\n\nYa tienes dinero, así que compra un arma. Las armas y armaduras hacen más fuerte a tu personaje.\n\nEl equipo pasa a la siguiente partida, así que reúne todo lo que puedas.",
          "Tutorial\n\nKamu sudah mendapat uang, jadi belilah senjata. Senjata dan baju pelindung membuat karaktermu lebih kuat.");
    // An empty text makes startf open no dialog and leave the field running. A fifth page needs a
    // case here and also a longer dataV, since the Tyutoriaru constructor gives it four places and
    // page indexes it directly.
    default:
      return "";
  }
}

}  // namespace zen
