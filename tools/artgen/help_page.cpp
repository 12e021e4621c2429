// The help page the main menu's "Help" and the quick help's "MORE HELP" open
// in the browser: how to play, in one self-contained file.
#include "tools/artgen/help_art.h"

namespace artgen {

// Builds the player's manual as one fixed block of text: it takes no input and reads no game data
// or shared state, so each call returns the same bytes. The numbers in the prose, such as 3
// objects and 6 employees per city, 10 combat turns and 33 missions, are typed by hand, so a
// change to a game rule has to be repeated here. The navigation bar reaches the sections through
// fragment links: each one, such as #travel, needs a heading with the same id, so a renamed, added
// or removed section means editing both places.
QByteArray helpPageHtml() {
    // The doctype follows the opening parenthesis directly, so the output starts with it and not
    // with a blank line. Quotes and line breaks need no escapes in a raw string, but a closing
    // parenthesis followed by html and a double quote would end it early. QByteArray copies the
    // literal up to its terminating zero, so the caller owns the result. Angle brackets shown as
    // button text must stay HTML entities, or the browser may read them as markup. Minus and times
    // signs are entities too, which keeps the source plain ASCII and valid under the declared
    // UTF-8.
    return QByteArray(R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Velmora Korrathon - Help</title>
<style>
  body { margin: 0; background: #f7f0e2; color: #1c2234; font: 15px/1.5 "Liberation Sans", Arial, sans-serif; }
  header { background: #26427a; color: #e4b440; padding: 18px 32px; border-bottom: 4px solid #e4b440; }
  header h1 { margin: 0; font-size: 28px; }
  header p { margin: 4px 0 0; color: #f7f0e2; }
  nav { background: #ded3c0; padding: 8px 32px; }
  nav a { color: #26427a; margin-right: 14px; text-decoration: none; font-weight: bold; white-space: nowrap; }
  nav a:hover { text-decoration: underline; }
  main { max-width: 900px; padding: 8px 32px 40px; }
  h2 { color: #26427a; border-bottom: 2px solid #e4b440; padding-bottom: 2px; margin-top: 32px; }
  h3 { color: #145a62; margin-bottom: 4px; }
  table { border-collapse: collapse; margin: 8px 0; }
  th, td { border: 1px solid #c0c6d2; padding: 4px 10px; text-align: left; vertical-align: top; }
  th { background: #26427a; color: #f7f0e2; }
  tr:nth-child(even) td { background: #efe6d4; }
  .tip { background: #fff8e4; border-left: 4px solid #e46258; padding: 6px 12px; margin: 12px 0; }
  kbd, .button { background: #c0c6d2; border: 1px solid #7a8292; border-radius: 3px; padding: 0 5px;
                 font-weight: bold; font-size: 13px; white-space: nowrap; }
  footer { color: #484f66; font-size: 13px; padding: 16px 32px; border-top: 1px solid #ded3c0; }
</style>
</head>
<body>
<header>
  <h1>Velmora Korrathon</h1>
  <p>Build a fashion company that the whole world talks about.</p>
</header>
<nav>
  <a href="#start">Starting</a>
  <a href="#map">The map</a>
  <a href="#travel">Travel</a>
  <a href="#market">The market</a>
  <a href="#objects">Company objects</a>
  <a href="#actions">City actions</a>
  <a href="#days">Days</a>
  <a href="#combat">Combat</a>
  <a href="#missions">Missions and scores</a>
  <a href="#saving">Saving and loading</a>
  <a href="#hints">Hints</a>
</nav>
<main>

<p>You are the chief executive of a young fashion company. Fly your business jet between
40 cities on 7 continents, open shops and factories, hire models, designers, celebrities
and business people, and win the contests your rivals start. Every game is a mission with a
clear goal and, usually, a time limit.</p>

<h2 id="start">Starting a game</h2>
<p>The main menu offers <span class="button">New Game</span>, <span class="button">Load Game</span>,
<span class="button">Score Tables</span>, <span class="button">Help</span> (this page),
<span class="button">About</span> and <span class="button">Exit</span>.</p>
<ol>
  <li><b>Choose a mission.</b> Each mission names its goal, the starting cash, the world's economy
      and the day limits. The tutorial mission walks you through every screen.</li>
  <li><b>Choose your character.</b> Scroll the portraits with <span class="button">&lt;&lt;</span> and
      <span class="button">&gt;&gt;</span> and click one. Every character has its own combat strengths,
      and your starting employees gain experience from them.</li>
  <li><b>Enter your name and your company's name</b> (up to 18 characters each; the names are kept for
      the next game), or pick a company name from the list, and press <span class="button">Confirm</span>.</li>
  <li><b>Read the briefing</b>; then the world map opens.</li>
</ol>

<h2 id="map">The world map</h2>
<p>The map is the hub of the game. The left part shows the whole world or one continent; the right
part shows the city you are in, the command buttons and your status.</p>
<table>
  <tr><th>Part</th><th>What it shows or does</th></tr>
  <tr><td><span class="button">World</span> <span class="button">Brand</span> <span class="button">Economy</span></td>
      <td>Back to the world view; colour every city by the strength of your brand there, or by the
      city's economy. The legend explains the colours.</td></tr>
  <tr><td>Continent names</td><td>On the world view, click a continent's name to zoom in. On a continent,
      the arrows at its edges lead to the neighbouring continents.</td></tr>
  <tr><td>Yellow crosshair</td><td>The city where your jet stands.</td></tr>
  <tr><td>Markers on a city</td><td>Your objects (small icons) and the employees stationed there.</td></tr>
  <tr><td>City panel</td><td>The current city's flag, brand and economy, its three object places and the
      staff you keep there. Click an icon to see the unit, move it between jet and city, repair, sell or
      dismiss it.</td></tr>
  <tr><td>Jet strip (bottom)</td><td>The people travelling with you, your free and total seats and the
      speed of your jets.</td></tr>
  <tr><td>Status panel</td><td>Your character, cash, rank, the clock with the days left, and the daily
      profit.</td></tr>
</table>
<p>The command buttons: the <b>market</b>, the <b>overview of your company objects</b>, the
<b>mission briefing</b>, the <b>mission statistics</b>, the <b>game menu</b>, the three city actions
(<b>Fashion Show</b>, <b>Campaign</b>, <b>Oscar</b>) and <span class="button">End Day</span>.</p>

<h2 id="travel">Travel</h2>
<p>Click a city on the map. The travel dialog shows the distance in miles and the flight time, which
depends on the slowest jet flying with you. Press <span class="button">TRAVEL</span> to fly. The clock
moves on by the flight time, and on arrival the city's market is filled anew. While the box
<b>Go to the country market after lending</b> is ticked, the market opens as soon as you land.</p>
<p>Arriving can start a contest: a rival may attack as you land, or one of the rival groups that roam
the map may already be in the city. If the day changed during the flight, the day's events follow.</p>
<p>Some contests leave a city closed to you: then <b>Leave the city immediately!</b> shows and the city
actions stay disabled until you fly on.</p>

<h2 id="market">The market: hiring and buying</h2>
<p>Open the market with the market button on the map. The category buttons show
<span class="button">Objects</span>, <span class="button">People</span>, <span class="button">Jets</span>
or <span class="button">All</span> offers. Click a row to see the offer's picture, its card and what it
does.</p>
<table>
  <tr><th>Button</th><th>Effect</th></tr>
  <tr><td><span class="button">Hire/Buy and deploy in city</span></td><td>Builds the object in this city, or
      stations the person here, where they work for your objects.</td></tr>
  <tr><td><span class="button">Hire and take to jet</span></td><td>The person joins your escort and flies with
      you; a jet joins your fleet and adds seats.</td></tr>
</table>
<p>Every purchase is paid at once. A city holds at most <b>3 company objects</b> and <b>6 employees</b> of
yours, and the people with you need free seats in your jets. What you buy stays sold until the market is
filled again at your next arrival.</p>

<h2 id="objects">Company objects</h2>
<table>
  <tr><th>Object</th><th>What it does</th><th>Who helps it</th></tr>
  <tr><td>Brand objects: agency, magazine, TV station</td><td>Raise your brand strength in the city.</td>
      <td>Brand people stationed in the city</td></tr>
  <tr><td>Factories: small, medium, large</td><td>Produce the goods your shops sell.</td>
      <td>Business people stationed in the city</td></tr>
  <tr><td>Shops: boutique, store, chain store</td><td>Sell, and bring in the daily profit.</td>
      <td>Business people stationed in the city</td></tr>
</table>
<p>A shop sells twice as much in a city where your brand strength is 80 or more, and twice again on a
<b>branded continent</b>: a continent is branded when every one of its cities reaches brand strength 60.
The objects overview lists every object you own, city by city, with its staff and what it yields.</p>

<h2 id="actions">City actions</h2>
<ul>
  <li><b>Fashion Show</b>: a fashion contest that raises your brand in the city.</li>
  <li><b>Campaign</b>: a marketing campaign, a brand contest that raises your brand in the city.</li>
  <li><b>Oscar</b>: compete for the city's Fashion Oscar and its prize money.</li>
</ul>
<p>Each action takes an hour and starts a combat against the city's rivals. What you have won is
remembered for the whole game.</p>

<h2 id="days">Days and time</h2>
<p>Time moves only when you act: a flight takes its flight time, a city action an hour, each combat
turn one or two hours. <span class="button">End Day</span> jumps to the start of the next day.</p>
<p>Each new day brings the <b>daily report</b> with your production, sales and profit. Rival groups
move, may weaken your brand, and may attack your shops, factories or brand objects; at most one attack
on your objects comes each day.</p>

<h2 id="combat">Combat and deployment</h2>
<p>Contests are fought on the combat screen: two fields of three by three cells, yours on the left
(green), the rival's on the right (red), each with a <b>target box</b> behind it. There are three kinds:
fashion contests (fashion shows, Oscars), brand contests (campaigns) and business contests (takeovers
and attacks on your objects). Before a combat starts you may fight or decline.</p>
<ol>
  <li><b>Deploy.</b> Drag your units from the deploy strip at the bottom onto the green cells. Scroll the
      strip with <span class="button">&lt;&lt;</span> and <span class="button">&gt;&gt;</span>. Press
      <span class="button">Finish Deploy</span> when you are ready.</li>
  <li><b>Fight.</b> Each press of <span class="button">FIGHT</span> plays one turn. In its move, the front
      unit of every row steps one cell toward the enemy. When the cell ahead holds an enemy unit it attacks:
      the loser is pushed back or neutralized. A unit that crosses the whole field strikes the enemy's
      target.</li>
  <li><b>Win.</b> Bring the enemy target's strength to 0, or make the enemy retreat. After 10 turns the
      combat ends undecided.</li>
</ol>
<p>Units gain experience and levels in combat. The <span class="button">?</span> button on the combat
screen opens a quick help page.</p>

<h2 id="missions">Missions and scores</h2>
<p>There are 33 missions of three kinds:</p>
<ul>
  <li><b>Brand continents</b>: brand the named continents.</li>
  <li><b>Fashion Oscar</b>: win the Fashion Oscar in the named city.</li>
  <li><b>Profit</b>: reach a daily profit.</li>
</ul>
<p>Most missions have three day limits: win before the first for a <b>Major Victory</b>, before the
second for a <b>Victory</b>, before the third for a <b>Draw</b>. A mission is lost when the time is up,
when your own character is neutralized, when you lose your last jet, or when you lose a contest away from
your own objects.</p>
<p>The statistics screen shows your capital and its score:</p>
<p class="tip">SCORE = ( (1) cash + (2) objects + (3) units + (4) neutralized enemy units
&minus; initial capital ) / ( hours &times; hours )<br>
where hours is the time the mission took. A quick win scores far more than a slow one.</p>
<p>A won mission enters its score into the mission's <b>score table</b> of ten rows. The main menu's
<span class="button">Score Tables</span> shows every mission's table.</p>

<h2 id="saving">Saving and loading</h2>
<p>Open the game menu from the map or the market and choose <span class="button">Save Game</span>; give the
game a name. Saved games are kept in the game's <b>SAVE</b> folder. <span class="button">Quit Game</span>
ends the game and <span class="button">Return to Game</span> goes back.</p>
<p>To go on with a saved game, choose <span class="button">Load Game</span> in the main menu and pick the
file.</p>

<h2 id="hints">Hints</h2>
<ul>
  <li>Take the tutorial mission first: it shows each screen as you reach it.</li>
  <li>Station business people in cities with shops and factories, and brand people where you keep brand
      objects.</li>
  <li>A second jet is insurance: losing your last jet loses the mission.</li>
  <li>Watch the legend in Brand mode to see which cities still hold a continent back.</li>
  <li>Fly with a strong escort: contests can start the moment you land.</li>
</ul>
</main>
<footer>Velmora Korrathon 1.03</footer>
</body>
</html>
)html");
}

}  // namespace artgen
