<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Cli</name>
    <message>
        <source>« %1 » (zone %2)</source>
        <translation>&quot;%1&quot; (area %2)</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>zone inconnue « %1 » dans la %2 : un numéro de 0 à %3 ou un nom de la liste (voir la commande locations).</source>
        <translation>unknown area &quot;%1&quot; in the %2: a number from 0 to %3 or a name from the list (see the locations command).</translation>
    </message>
    <message>
        <source>zone ambiguë « %1 » : %2 ; donnez son numéro.</source>
        <translation>ambiguous area &quot;%1&quot;: %2; give its number.</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>il manque des arguments.</source>
        <translation>missing arguments.</translation>
    </message>
    <message>
        <source>trop d&apos;arguments.</source>
        <translation>too many arguments.</translation>
    </message>
    <message>
        <source>%1 %2 : %3
Essayez « %1 %2 --help ».
</source>
        <translation>%1 %2: %3
Try &quot;%1 %2 --help&quot;.
</translation>
    </message>
    <message>
        <source>Rom non valide. La Rom « %1 » ne peut pas être chargée.</source>
        <translation>Invalid ROM. The ROM &quot;%1&quot; cannot be loaded.</translation>
    </message>
    <message>
        <source>l&apos;image de cartouche (.gb ou .gbc)</source>
        <translation>the cartridge image (.gb or .gbc)</translation>
    </message>
    <message>
        <source>Impossible de lire les tiles de l&apos;image « %1 » : %2.</source>
        <translation>Cannot read the tiles of the image &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Copie dans l&apos;image les 48 tiles de la carte d&apos;une image BMP ou PNG rangée comme l&apos;écrit la commande tiles (16 par ligne, 16 × 16 pixels chacun, dans les couleurs du joueur), puis sauve l&apos;image. Chaque pixel doit être une des 4 couleurs de la palette de son tile. Les tiles sont compressés comme le jeu les lit et doivent tenir dans la place qu&apos;ils occupaient ; sinon rien n&apos;est écrit.</source>
        <translation>Copies into the image the map&apos;s 48 tiles from a BMP or PNG picture laid out as the tiles command writes it (16 per row, 16 × 16 pixels each, in the boy&apos;s colours), then saves the image. Each pixel must be one of the 4 colours of its tile&apos;s palette. The tiles are compressed as the game reads them and must fit in the room they took; otherwise nothing is written.</translation>
    </message>
    <message>
        <source>l&apos;image des tiles à lire</source>
        <translation>the picture of the tiles to read</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est ni un fichier .bmp ni un fichier .png.</source>
        <translation>&quot;%1&quot; is neither a .bmp nor a .png file.</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image « %1 » : %2.</source>
        <translation>Cannot read the picture &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Les tiles de « %1 » ne peuvent pas être importés : %2.</source>
        <translation>The tiles of &quot;%1&quot; cannot be imported: %2.</translation>
    </message>
    <message>
        <source>%1 tiles changés sur %2, correctement sauvés dans « %3 ».
</source>
        <translation>%1 tiles changed out of %2, saved to &quot;%3&quot;.
</translation>
    </message>
    <message>
        <source>jeu %1 (%2), palette %3 : %4
</source>
        <translation>set %1 (%2), palette %3: %4
</translation>
    </message>
    <message>
        <source>Change une couleur d&apos;une palette de la carte, arrondie comme le jeu la range (5 bits par composante), puis sauve l&apos;image : rien d&apos;autre n&apos;y change.</source>
        <translation>Changes a colour of a palette of the map, rounded as the game stores it (5 bits per component), then saves the image: nothing else in it changes.</translation>
    </message>
    <message>
        <source>la palette, de 0 à 5</source>
        <translation>the palette, from 0 to 5</translation>
    </message>
    <message>
        <source>la couleur dans la palette, de 0 à 3</source>
        <translation>the colour in the palette, from 0 to 3</translation>
    </message>
    <message>
        <source>la nouvelle couleur</source>
        <translation>the new colour</translation>
    </message>
    <message>
        <source>palette « %1 » inconnue : de 0 à 5.</source>
        <translation>unknown palette &quot;%1&quot;: from 0 to 5.</translation>
    </message>
    <message>
        <source>index « %1 » inconnu : de 0 à 3.</source>
        <translation>unknown index &quot;%1&quot;: from 0 to 3.</translation>
    </message>
    <message>
        <source>couleur « %1 » non valide : #RRVVBB en hexadécimal.</source>
        <translation>invalid colour &quot;%1&quot;: #RRGGBB in hexadecimal.</translation>
    </message>
    <message>
        <source>jeu de couleurs « %1 » inconnu : cette image n&apos;a que le 0.</source>
        <translation>unknown colour set &quot;%1&quot;: this image has only 0.</translation>
    </message>
    <message>
        <source>Couleur %1 de la palette %2 (%3) : %4 (%5), correctement sauvée.
</source>
        <translation>Colour %1 of palette %2 (%3): %4 (%5), saved.
</translation>
    </message>
    <message>
        <source>Affiche la version et la langue de l&apos;image, pour chaque région l&apos;offset de sa Worldmap et ses zones, l&apos;offset de sa table des positions (et comment ils ont été trouvés), et le nombre de ses zones.</source>
        <translation>Shows the image&apos;s version and language, for each region the offset of its Worldmap and its areas, the offset of its location table (and how they were found), and its number of areas.</translation>
    </message>
    <message>
        <source>Version : %1
</source>
        <translation>Version: %1
</translation>
    </message>
    <message>
        <source>Langue : %1
</source>
        <translation>Language: %1
</translation>
    </message>
    <message>
        <source>Worldmap %1 : %2 (%3), zones %4 à %5
</source>
        <translation>Worldmap %1: %2 (%3), areas %4 to %5
</translation>
    </message>
    <message>
        <source>Table des positions</source>
        <translation>Location table</translation>
    </message>
    <message>
        <source>Zones : %1
</source>
        <translation>Areas: %1
</translation>
    </message>
    <message>
        <source>le fichier data/maps/landmarks.asm du désassemblage</source>
        <translation>the disassembly&apos;s data/maps/landmarks.asm file</translation>
    </message>
    <message>
        <source>Chaque ligne « landmark X, Y, Nom » est une entrée de la table des positions, dans l&apos;ordre des entrées, l&apos;entrée 0 comprise ; X et Y y sont en unités des sources : l&apos;octet de l&apos;image vaut X + 8 et Y + 16. Les autres lignes (la macro, les commentaires, les noms) ne comptent pas. Un fichier dont le nombre de lignes « landmark » n&apos;est pas celui des entrées de l&apos;image, ou dont une ligne ne se lit pas, est refusé en nommant la ligne.</source>
        <translation>Each &quot;landmark X, Y, Name&quot; line is an entry of the location table, in the order of the entries, entry 0 included; X and Y are in the units of the sources: the byte in the image is X + 8 and Y + 16. The other lines (the macro, the comments, the names) do not count. A file whose number of &quot;landmark&quot; lines is not the number of entries of the image, or with a line that cannot be read, is refused, naming the line.</translation>
    </message>
    <message>
        <source>

Avec --names, les noms vont aussi : chaque ligne « landmark » nomme l&apos;étiquette d&apos;une ligne « Étiquette: db &quot;NEW&lt;BSP&gt;BARK@&quot; » du même fichier, où &lt;BSP&gt; est l&apos;espace sécable et &lt;WBR&gt; la coupure de mot. Une entrée dont l&apos;étiquette n&apos;a pas de telle ligne garde son nom.</source>
        <translation>

With --names, the names go too: each &quot;landmark&quot; line names the label of a &quot;Label: db &quot;NEW&lt;BSP&gt;BARK@&quot;&quot; line of the same file, where &lt;BSP&gt; is the breakable space and &lt;WBR&gt; the word break. An entry whose label has no such line keeps its name.</translation>
    </message>
    <message>
        <source>Réécrit les nombres X, Y de chaque ligne « landmark » d&apos;un fichier existant d&apos;après les positions de l&apos;image ; seuls les nombres qui diffèrent changent, chaque autre octet du fichier reste tel quel. Le fichier n&apos;est remplacé qu&apos;une fois le nouveau entièrement écrit.

</source>
        <translation>Rewrites the X, Y numbers of each &quot;landmark&quot; line of an existing file from the locations of the image; only the numbers that differ change, every other byte of the file stays as it is. The file is replaced only once the new one is fully written.

</translation>
    </message>
    <message>
        <source>réécrit aussi les chaînes des noms qui diffèrent de ceux de l&apos;image</source>
        <translation>also rewrites the name strings that differ from the image&apos;s</translation>
    </message>
    <message>
        <source>Aucune entrée changée : « %1 » reste tel quel.
</source>
        <translation>No entry changed: &quot;%1&quot; stays as it is.
</translation>
    </message>
    <message numerus="yes">
        <source>%n entrée(s) changée(s) sur %1.
</source>
        <translation>
            <numerusform>%n entry changed out of %1.
</numerusform>
            <numerusform>%n entries changed out of %1.
</numerusform>
        </translation>
    </message>
    <message>
        <source>Positions de l&apos;image écrites dans « %1 ».
</source>
        <translation>Locations of the image written to &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>Copie les nombres X, Y de chaque ligne « landmark » dans l&apos;entrée de l&apos;image, X + 8 et Y + 16 devant aller de 0 à 255, puis sauve l&apos;image : rien d&apos;autre n&apos;y change. L&apos;image n&apos;est remplacée qu&apos;une fois entièrement écrite.

</source>
        <translation>Copies the X, Y numbers of each &quot;landmark&quot; line into the entry of the image, X + 8 and Y + 16 having to lie from 0 to 255, then saves the image: nothing else in it changes. The image is replaced only once fully written.

</translation>
    </message>
    <message>
        <source>renomme aussi les zones d&apos;après leurs chaînes, avec les mêmes contrôles que rename-area ; une chaîne refusée est nommée par sa ligne, et rien ne change</source>
        <translation>also renames the areas from their strings, with the same checks as rename-area; a refused string is named by its line, and nothing changes</translation>
    </message>
    <message>
        <source>Aucune entrée changée : l&apos;image reste telle quelle.
</source>
        <translation>No entry changed: the image stays as it is.
</translation>
    </message>
    <message>
        <source>%1 position(s) et %2 nom(s) changé(s) sur %3 entrées, %4.
</source>
        <translation>%1 location(s) and %2 name(s) changed out of %3 entries, %4.
</translation>
    </message>
    <message numerus="yes">
        <source>%n entrée(s) changée(s) sur %1, %2.
</source>
        <translation>
            <numerusform>%n entry changed out of %1, %2.
</numerusform>
            <numerusform>%n entries changed out of %1, %2.
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 « %2 » n&apos;est pas un nombre.</source>
        <translation>%1 &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de ces bornes.</source>
        <translation>%1 is %2, out of these bounds.</translation>
    </message>
    <message>
        <source>Liste les zones de la version de l&apos;image dans l&apos;ordre de la liste « Zone » de l&apos;éditeur : numéro, nom, XPos, YPos (en unités de 2 pixels de la carte), offset de l&apos;entrée et région. En CSV, l&apos;offset s&apos;écrit comme dans l&apos;éditeur ($9C031) ; en JSON, c&apos;est un nombre. Une dernière colonne, « nom stocké », donne le nom tel que l&apos;image le stocke, ¯ pour l&apos;espace sécable et · pour la coupure de mot.</source>
        <translation>Lists the areas of the image&apos;s version in the order of the editor&apos;s &quot;Area&quot; list: number, name, XPos, YPos (in units of 2 map pixels), offset of the entry and region. In CSV the offset is written as in the editor ($9C031); in JSON it is a number. A last column, &quot;nom stocké&quot;, gives the name as the image stores it, ¯ for the breakable space and · for the word break.</translation>
    </message>
    <message>
        <source>csv (par défaut), UTF-8 avec une ligne d&apos;en-tête, ou json, un tableau d&apos;objets.</source>
        <translation>csv (the default), UTF-8 with a header line, or json, an array of objects.</translation>
    </message>
    <message>
        <source>format inconnu « %1 » : csv ou json.</source>
        <translation>unknown format &quot;%1&quot;: csv or json.</translation>
    </message>
    <message>
        <source>Écrit la position d&apos;une zone, ses 2 octets XPos et YPos, dans l&apos;image, puis sauve l&apos;image : rien d&apos;autre n&apos;y change. L&apos;image n&apos;est remplacée qu&apos;une fois entièrement écrite.</source>
        <translation>Writes the location of an area, its 2 bytes XPos and YPos, into the image, then saves the image: nothing else in it changes. The image is replaced only once fully written.</translation>
    </message>
    <message>
        <source>le numéro de la zone dans la liste ou son nom, sans égard à la casse ni aux accents (voir la commande locations)</source>
        <translation>the area&apos;s number in the list or its name, ignoring case and accents (see the locations command)</translation>
    </message>
    <message>
        <source>XPos, de 0 à 255 (une unité vaut 2 pixels de la carte)</source>
        <translation>XPos, from 0 to 255 (one unit is 2 map pixels)</translation>
    </message>
    <message>
        <source>YPos, de 0 à 255</source>
        <translation>YPos, from 0 to 255</translation>
    </message>
    <message>
        <source>position non valide « %1 %2 » : X et Y sont des entiers de 0 à 255. </source>
        <translation>invalid location &quot;%1 %2&quot;: X and Y are integers from 0 to 255. </translation>
    </message>
    <message>
        <source>Position de « %1 » (zone %2) : XPos %3, YPos %4, correctement sauvée vers %5.
</source>
        <translation>Location of &quot;%1&quot; (area %2): XPos %3, YPos %4, saved to %5.
</translation>
    </message>
    <message>
        <source>la version de l&apos;image, les offsets de ses Worldmaps et de sa table des positions</source>
        <translation>the image&apos;s version, the offsets of its Worldmaps and of its location table</translation>
    </message>
    <message>
        <source>écrit la Worldmap d&apos;une région dans un fichier .map</source>
        <translation>writes a region&apos;s Worldmap to a .map file</translation>
    </message>
    <message>
        <source>copie un fichier .map dans la Worldmap d&apos;une région et sauve l&apos;image</source>
        <translation>copies a .map file into a region&apos;s Worldmap and saves the image</translation>
    </message>
    <message>
        <source>liste les zones et leurs positions, en CSV ou en JSON</source>
        <translation>lists the areas and their locations, in CSV or JSON</translation>
    </message>
    <message>
        <source>change la position d&apos;une zone et sauve l&apos;image</source>
        <translation>changes an area&apos;s location and saves the image</translation>
    </message>
    <message>
        <source>change le nom d&apos;une zone et sauve l&apos;image</source>
        <translation>changes an area&apos;s name and saves the image</translation>
    </message>
    <message>
        <source>dessine la Worldmap d&apos;une région dans une image PNG, BMP ou JPEG</source>
        <translation>draws a region&apos;s Worldmap into a PNG, BMP or JPEG picture</translation>
    </message>
    <message>
        <source>écrit les tiles de la carte de l&apos;image, dans ses couleurs, en BMP ou PNG</source>
        <translation>writes the image&apos;s map tiles, in its colours, as BMP or PNG</translation>
    </message>
    <message>
        <source>réécrit les positions d&apos;un fichier landmarks.asm de désassemblage</source>
        <translation>rewrites the locations of a disassembly&apos;s landmarks.asm file</translation>
    </message>
    <message>
        <source>copie les positions d&apos;un fichier landmarks.asm dans l&apos;image et la sauve</source>
        <translation>copies the locations of a landmarks.asm file into the image and saves it</translation>
    </message>
    <message>
        <source>copie dans l&apos;image les tiles d&apos;une image BMP ou PNG rangée comme tiles l&apos;écrit et la sauve</source>
        <translation>copies into the image the tiles of a BMP or PNG picture laid out as tiles writes it, and saves it</translation>
    </message>
    <message>
        <source>liste les couleurs des palettes de la carte</source>
        <translation>lists the colours of the map&apos;s palettes</translation>
    </message>
    <message>
        <source>change une couleur d&apos;une palette de la carte et sauve l&apos;image</source>
        <translation>changes a colour of a map palette and saves the image</translation>
    </message>
    <message>
        <source>la région</source>
        <translation>the region</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>région inconnue « %1 » : %2.</source>
        <translation>unknown region &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Écrit la Worldmap de la région, ses 360 octets, dans un fichier .map, comme « Exporter Worldmap » dans l&apos;éditeur. Un fichier existant n&apos;est remplacé qu&apos;une fois le nouveau entièrement écrit.</source>
        <translation>Writes the region&apos;s Worldmap, its 360 bytes, to a .map file, as &quot;Export Worldmap&quot; does in the editor. An existing file is replaced only once the new one is fully written.</translation>
    </message>
    <message>
        <source>le fichier à écrire</source>
        <translation>the file to write</translation>
    </message>
    <message>
        <source>Écrit une tilemap de désassemblage (gfx/pokegear/johto.bin ou kanto.bin) : les 360 octets suivis du $FF où le jeu s&apos;arrête, 361 octets.</source>
        <translation>Writes a disassembly&apos;s tilemap (gfx/pokegear/johto.bin or kanto.bin): the 360 bytes followed by the $FF where the game stops, 361 bytes.</translation>
    </message>
    <message>
        <source>Worldmap %1 exportée vers « %2 ».
</source>
        <translation>Worldmap %1 exported to &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>Copie les premiers octets d&apos;un fichier .map (360 au plus) dans la Worldmap de la région, comme « Importer Worldmap » dans l&apos;éditeur, puis sauve l&apos;image : rien d&apos;autre n&apos;y change. L&apos;image n&apos;est remplacée qu&apos;une fois entièrement écrite.</source>
        <translation>Copies the first bytes of a .map file (360 at most) into the region&apos;s Worldmap, as &quot;Import Worldmap&quot; does in the editor, then saves the image: nothing else in it changes. The image is replaced only once fully written.</translation>
    </message>
    <message>
        <source>le fichier à lire</source>
        <translation>the file to read</translation>
    </message>
    <message>
        <source>Dessine la Worldmap de la région dans une image PNG, pixel pour pixel comme la carte de l&apos;éditeur, avec les tiles de « tileset.bmp » placé à côté du programme ou ceux de l&apos;image. L&apos;extension du fichier choisit le format : .png, .bmp, .jpg ou .jpeg (JPEG, qui perd des détails).</source>
        <translation>Draws the region&apos;s Worldmap into a PNG picture, pixel for pixel as the editor&apos;s map, with the tiles of the &quot;tileset.bmp&quot; beside the program or those of the image. The file&apos;s extension chooses the format: .png, .bmp, .jpg or .jpeg (JPEG, which loses detail).</translation>
    </message>
    <message>
        <source>l&apos;image à écrire</source>
        <translation>the picture to write</translation>
    </message>
    <message>
        <source>Dessine aussi la position de chaque zone avec le repère de l&apos;éditeur, la carte restant visible dans son disque.</source>
        <translation>Also draws each area&apos;s location with the editor&apos;s marker, the map staying visible inside its disc.</translation>
    </message>
    <message>
        <source>Agrandit l&apos;image N fois (N de 1 à %1) : chaque pixel devient un carré de N × N pixels.</source>
        <translation>Enlarges the picture N times (N from 1 to %1): each pixel becomes a square of N × N pixels.</translation>
    </message>
    <message>
        <source>Les tiles dessinés : « tileset » ceux de « tileset.bmp », « image » ceux que l&apos;image contient, dans ses couleurs.</source>
        <translation>The tiles drawn: &quot;tileset&quot; those of &quot;tileset.bmp&quot;, &quot;image&quot; those the image holds, in its colours.</translation>
    </message>
    <message>
        <source>échelle non valide « %1 » : un entier de 1 à %2.</source>
        <translation>invalid scale &quot;%1&quot;: an integer from 1 to %2.</translation>
    </message>
    <message>
        <source>tiles inconnus « %1 » : image ou tileset.</source>
        <translation>unknown tiles &quot;%1&quot;: image or tileset.</translation>
    </message>
    <message>
        <source>format d&apos;image inconnu pour « %1 » : l&apos;extension doit être .png, .bmp, .jpg ou .jpeg.</source>
        <translation>unknown picture format for &quot;%1&quot;: the extension must be .png, .bmp, .jpg or .jpeg.</translation>
    </message>
    <message>
        <source>Worldmap %1 dessinée dans « %2 » (%3 × %4 pixels).
</source>
        <translation>Worldmap %1 drawn into &quot;%2&quot; (%3 × %4 pixels).
</translation>
    </message>
    <message>
        <source>Écrit le nouveau nom d&apos;une zone dans l&apos;image, avec la table de caractères de l&apos;image, puis sauve l&apos;image : seuls les noms et les pointeurs des entrées vers eux changent. « ¯ » écrit l&apos;espace sécable (une espace, ou un retour à la ligne sur la carte), « · » la coupure de mot. Un nom plus long que l&apos;ancien fait réécrire tous les noms, dans le même ordre, dans la place qu&apos;ils occupent ; un nom refusé (caractère absent de la table, trop long, place insuffisante) ne change rien. L&apos;image n&apos;est remplacée qu&apos;une fois entièrement écrite.</source>
        <translation>Writes the new name of an area into the image, with the image&apos;s character table, then saves the image: only the names and the entries&apos; pointers to them change. &quot;¯&quot; writes the breakable space (a space, or a line break on the map), &quot;·&quot; the word break. A name longer than the old one has all the names rewritten, in the same order, in the room they take; a refused name (a character missing from the table, too long, not enough room) changes nothing. The image is replaced only once fully written.</translation>
    </message>
    <message>
        <source>le numéro de la zone dans la liste ou son nom actuel, sans égard à la casse ni aux accents (voir la commande locations)</source>
        <translation>the area&apos;s number in the list or its current name, ignoring case and accents (see the locations command)</translation>
    </message>
    <message>
        <source>le nouveau nom</source>
        <translation>the new name</translation>
    </message>
    <message>
        <source>Attention : %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Zone %1 : « %2 » devient « %3 », %4.
</source>
        <translation>Area %1: &quot;%2&quot; becomes &quot;%3&quot;, %4.
</translation>
    </message>
    <message>
        <source>Impossible de dessiner les tiles de l&apos;image « %1 » : %2.</source>
        <translation>Cannot draw the tiles of the image &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Écrit les 48 tiles de la carte telles que l&apos;image les dessine, dans ses couleurs, rangés comme dans « tileset.bmp » (16 par ligne, 16 × 16 pixels chacun) : de quoi commencer un « tileset.bmp » à partir de sa propre image.</source>
        <translation>Writes the map&apos;s 48 tiles as the image draws them, in its colours, laid out as in &quot;tileset.bmp&quot; (16 per row, 16 × 16 pixels each): a start for a &quot;tileset.bmp&quot; made from one&apos;s own image.</translation>
    </message>
    <message>
        <source>l&apos;image BMP ou PNG à écrire</source>
        <translation>the BMP or PNG picture to write</translation>
    </message>
    <message>
        <source>Tiles de l&apos;image écrits dans « %1 ».
</source>
        <translation>Tiles of the image written to &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>Lit et modifie les Worldmaps et les positions des zones d&apos;une image de cartouche Pokémon Or, Argent ou Cristal, sans fenêtre. Une commande par appel.

Commandes :
</source>
        <translation>Reads and changes the Worldmaps and the area locations of a Pokémon Gold, Silver or Crystal cartridge image, without a window. One command per call.

Commands:
</translation>
    </message>
    <message>
        <source>
État de sortie : 0 réussite, 1 fichier refusé ou écriture impossible, 2 appel mal formé.</source>
        <translation>
Exit status: 0 success, 1 file refused or cannot write, 2 malformed call.</translation>
    </message>
    <message>
        <source>%1 : %2
Essayez « %1 --help ».
</source>
        <translation>%1: %2
Try &quot;%1 --help&quot;.
</translation>
    </message>
    <message>
        <source>Affiche cette aide ; « COMMANDE --help » décrit une commande.</source>
        <translation>Shows this help; &quot;COMMAND --help&quot; describes a command.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>La langue des messages : fr ou en.</source>
        <translation>The language of the messages: fr or en.</translation>
    </message>
    <message>
        <source>COMMANDE</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>la commande, suivie de ses arguments</source>
        <translation>the command, followed by its arguments</translation>
    </message>
    <message>
        <source>COMMANDE [arguments]</source>
        <translation>COMMAND [arguments]</translation>
    </message>
    <message>
        <source>il manque la commande.</source>
        <translation>missing command.</translation>
    </message>
    <message>
        <source>commande inconnue « %1 ».</source>
        <translation>unknown command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>langue inconnue « %1 » : fr ou en.</source>
        <translation>unknown language &quot;%1&quot;: fr or en.</translation>
    </message>
    <message>
        <source>%1 : %2 (%3)
</source>
        <translation>%1: %2 (%3)
</translation>
    </message>
    <message>
        <source>palette « %1 » inconnue : de 0 à %2.</source>
        <translation>unknown palette &quot;%1&quot;: from 0 to %2.</translation>
    </message>
    <message>
        <source>FICHIER.png|FICHIER.bmp</source>
        <translation>FILE.png|FILE.bmp</translation>
    </message>
    <message>
        <source>JEU</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>#RRVVBB</source>
        <translation>#RRGGBB</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>AREA</translation>
    </message>
    <message>
        <source>FICHIER.map</source>
        <translation>FILE.map</translation>
    </message>
    <message>
        <source>FICHIER.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>FICHIER.bmp|FICHIER.png</source>
        <translation>FILE.bmp|FILE.png</translation>
    </message>
    <message>
        <source>Liste les couleurs de chaque palette de la carte, en #RRVVBB tel que le jeu les montre et en mot de 15 bits tel qu&apos;il les range. Cristal a deux jeux de couleurs : celles du joueur (0) et celles de la joueuse (1) ; le hack à trois régions en a quatre, qui ne diffèrent que par la palette 0 : joueur (0), joueuse (1), non binaire (2) et bêta (3). Un jeu après le 0 ne liste que ses propres palettes.</source>
        <translation>Lists the colours of each palette of the map, as #RRGGBB as the game shows them and as the 15-bit word it stores. Crystal has two colour sets: the boy&apos;s (0) and the girl&apos;s (1); the three-region hack has four, which differ only in palette 0: boy (0), girl (1), non-binary (2) and beta (3). A set after 0 lists only its own palettes.</translation>
    </message>
    <message>
        <source>0 pour les couleurs du joueur, 1 pour celles de la joueuse (Cristal), 2 et 3 pour la palette 0 du joueur non binaire et de celui de la bêta (hack à trois régions)</source>
        <translation>0 for the boy&apos;s colours, 1 for the girl&apos;s (Crystal), 2 and 3 for the non-binary and the beta player&apos;s palette 0 (three-region hack)</translation>
    </message>
    <message>
        <source>jeu de couleurs « %1 » inconnu : de 0 à %2.</source>
        <translation>unknown colour set &quot;%1&quot;: from 0 to %2.</translation>
    </message>
    <message>
        <source>Écrit l&apos;image modifiée dans FICHIER au lieu de la remplacer ; l&apos;image lue ne change pas.</source>
        <translation>Writes the edited image to FILE instead of replacing it; the image read does not change.</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>écrit un patch BPS d&apos;une image d&apos;origine à une image modifiée, ou l&apos;applique</source>
        <translation>writes a BPS patch from an original image to an edited one, or applies one</translation>
    </message>
    <message>
        <source>Patch « %1 » écrit : il change « %2 » en « %3 ».
</source>
        <translation>Patch &quot;%1&quot; written: it turns &quot;%2&quot; into &quot;%3&quot;.
</translation>
    </message>
    <message>
        <source>Image « %1 » écrite : le patch « %2 » appliqué à « %3 ».
</source>
        <translation>Image &quot;%1&quot; written: the patch &quot;%2&quot; applied to &quot;%3&quot;.
</translation>
    </message>
    <message>
        <source>Écrit un patch BPS, le format que lisent les patcheurs, qui change l&apos;image d&apos;origine en l&apos;image modifiée : c&apos;est lui qu&apos;on partage, pas l&apos;image. Avec --apply, applique un tel patch à l&apos;image d&apos;origine et écrit l&apos;image qu&apos;il donne ; un patch fait pour une autre image d&apos;origine (taille ou CRC-32), ou abîmé, est refusé. Le fichier écrit n&apos;est remplacé qu&apos;une fois entièrement écrit.</source>
        <translation>Writes a BPS patch, the format patchers read, that turns the original image into the edited image: the patch is what is shared, not the image. With --apply, applies such a patch to the original image and writes the image it gives; a patch made for another original image (size or CRC-32), or damaged, is refused. The file written is replaced only once it is completely written.</translation>
    </message>
    <message>
        <source>l&apos;image d&apos;origine</source>
        <translation>the original image</translation>
    </message>
    <message>
        <source>SORTIE</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>le patch à écrire (.bps) ; avec --apply, l&apos;image à écrire</source>
        <translation>the patch to write (.bps); with --apply, the image to write</translation>
    </message>
    <message>
        <source>Applique le patch au lieu de l&apos;écrire.</source>
        <translation>Applies the patch instead of writing one.</translation>
    </message>
    <message>
        <source>l&apos;image modifiée ; avec --apply, le patch (.bps)</source>
        <translation>the edited image; with --apply, the patch (.bps)</translation>
    </message>
    <message>
        <source>trouve les tiles d&apos;une image PNG ou BMP de la carte d&apos;une région, la copie dans sa Worldmap et sauve l&apos;image</source>
        <translation>finds the tiles of a PNG or BMP picture of a region&apos;s map, copies it into its Worldmap and saves the image</translation>
    </message>
    <message>
        <source>Lit une image PNG ou BMP de toute la carte de la région, telle que le jeu la montre (160 × 144 pixels, ou agrandie un nombre entier de fois), trouve pour chaque case la tile qui la dessine, comme « Importer une image de la carte… » dans l&apos;éditeur, puis sauve l&apos;image. Une case qu&apos;aucune tile ne dessine est refusée, sauf avec --new-tiles. L&apos;image n&apos;est remplacée qu&apos;une fois entièrement écrite.</source>
        <translation>Reads a PNG or BMP picture of the region&apos;s whole map, as the game shows it (160 × 144 pixels, or enlarged a whole number of times), finds for each cell the tile that draws it, as &quot;Import a Picture of the Map…&quot; does in the editor, then saves the image. A cell no tile draws is refused, unless --new-tiles is given. The image is replaced only once it is completely written.</translation>
    </message>
    <message>
        <source>l&apos;image de la carte à lire</source>
        <translation>the picture of the map to read</translation>
    </message>
    <message>
        <source>Les tiles cherchés : « tileset » ceux de « tileset.bmp » (l&apos;image est alors la carte à ×2, 320 × 288), « image » ceux que l&apos;image contient, dans ses couleurs.</source>
        <translation>The tiles looked for: &quot;tileset&quot; those of &quot;tileset.bmp&quot; (the picture is then the map at ×2, 320 × 288), &quot;image&quot; those the image holds, in its colours.</translation>
    </message>
    <message>
        <source>Fait une nouvelle tile de chaque motif qu&apos;aucune tile ne dessine, parmi les tiles qu&apos;aucune carte n&apos;utilise (avec --tiles image).</source>
        <translation>Makes a new tile of each pattern no tile draws, among the tiles no map uses (with --tiles image).</translation>
    </message>
    <message>
        <source>--new-tiles fait les tiles parmi celles de l&apos;image : il demande --tiles image.</source>
        <translation>--new-tiles makes tiles among the image&apos;s own: it needs --tiles image.</translation>
    </message>
    <message>
        <source>Les tiles de l&apos;image « %1 » ne peuvent pas être modifiées : %2.</source>
        <translation>The tiles of the image &quot;%1&quot; cannot be edited: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;importer « %1 » : %2.</source>
        <translation>Cannot import &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Rien ne change : l&apos;image n&apos;est pas réécrite.
</source>
        <translation>Nothing changes: the image is not written again.
</translation>
    </message>
    <message>
        <source>Worldmap %1 importée de « %2 », %3.
</source>
        <translation>Worldmap %1 imported from &quot;%2&quot;, %3.
</translation>
    </message>
    <message>
        <source>« %1 » est un dossier de désassemblage : %2 ne s&apos;applique qu&apos;à une image.</source>
        <translation>&quot;%1&quot; is a disassembly folder: %2 applies to images only.</translation>
    </message>
    <message>
        <source>l&apos;image de cartouche (.gb ou .gbc), ou le dossier d&apos;un désassemblage</source>
        <translation>the cartridge image (.gb or .gbc), or a disassembly&apos;s folder</translation>
    </message>
    <message>
        <source>Donne une palette à une tile de la carte, comme « Palette » dans l&apos;éditeur de tiles, puis sauve l&apos;image, ou la ligne « townmappals » de la tile dans un désassemblage : rien d&apos;autre n&apos;y change.</source>
        <translation>Gives a tile of the map a palette, as &quot;Palette&quot; does in the tile editor, then saves the image, or the tile&apos;s &quot;townmappals&quot; line in a disassembly: nothing else changes.</translation>
    </message>
    <message>
        <source>la tile, à partir de 0, parmi celles qui ont leur palette</source>
        <translation>the tile, from 0, among those that have a palette of their own</translation>
    </message>
    <message>
        <source>tile « %1 » inconnue : de 0 à %2.</source>
        <translation>unknown tile &quot;%1&quot;: from 0 to %2.</translation>
    </message>
    <message>
        <source>Tile %1 : palette %2, correctement sauvée.
</source>
        <translation>Tile %1: palette %2, saved.
</translation>
    </message>
    <message>
        <source>Sources : %1
</source>
        <translation>Sources: %1
</translation>
    </message>
    <message>
        <source>Worldmap %1 : %2, zones %3 à %4
</source>
        <translation>Worldmap %1: %2, areas %3 to %4
</translation>
    </message>
    <message>
        <source>Table des positions : %1
</source>
        <translation>Location table: %1
</translation>
    </message>
    <message>
        <source>donne une palette à une tile de la carte et sauve l&apos;image</source>
        <translation>gives a tile of the map a palette and saves the image</translation>
    </message>
    <message>
        <source>sources sauvées (%1)</source>
        <translation>sources saved (%1)</translation>
    </message>
    <message>
        <source>image sauvée</source>
        <translation>image saved</translation>
    </message>
    <message>
        <source>Rien ne change : aucun fichier des sources n&apos;est réécrit.
</source>
        <translation>Nothing changes: no source file is written again.
</translation>
    </message>
</context>
<context>
    <name>ColoursDialog</name>
    <message>
        <source>Couleurs de la carte</source>
        <translation>Map colours</translation>
    </message>
</context>
<context>
    <name>DemoRom</name>
    <message>
        <source>%1 : %2
Essayez « %1 --help ».
</source>
        <translation>%1: %2
Try &quot;%1 --help&quot;.
</translation>
    </message>
    <message>
        <source>langue inconnue « %1 » : fr ou en.</source>
        <translation>unknown language &quot;%1&quot;: fr or en.</translation>
    </message>
    <message>
        <source>Écrit une image de démonstration, avec deux régions inventées, pour essayer l&apos;éditeur sans cartouche. Le fichier n&apos;est remplacé qu&apos;une fois la nouvelle image entièrement écrite.</source>
        <translation>Writes a demo image, with two made-up regions, to try the editor without a cartridge. The file is replaced only once the new image is fully written.</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>La langue des messages : fr ou en.</source>
        <translation>The language of the messages: fr or en.</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGE</translation>
    </message>
    <message>
        <source>le fichier à écrire, .gbc par exemple</source>
        <translation>the file to write, .gbc for instance</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>or (par défaut), argent ou cristal</source>
        <translation>or (the default), argent or cristal</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>la lettre de langue du code du jeu : F (par défaut), E, D, I, S...</source>
        <translation>the language letter of the game&apos;s code: F (the default), E, D, I, S...</translation>
    </message>
    <message>
        <source>déplace les tables dans leurs banques</source>
        <translation>moves the tables within their banks</translation>
    </message>
    <message>
        <source>range les tiles de la carte comme un hack : 128 tiles en un flux, lues par deux chargeurs</source>
        <translation>stores the map&apos;s tiles as a hack does: 128 tiles in one stream, read by two loaders</translation>
    </message>
    <message>
        <source>il manque le fichier à écrire.</source>
        <translation>missing the file to write.</translation>
    </message>
    <message>
        <source>trop d&apos;arguments.</source>
        <translation>too many arguments.</translation>
    </message>
    <message>
        <source>« %1 » ressemble à une option, pas à un nom de fichier.</source>
        <translation>&quot;%1&quot; looks like an option, not a file name.</translation>
    </message>
    <message>
        <source>version inconnue « %1 » : or, argent ou cristal.</source>
        <translation>unknown version &quot;%1&quot;: or, argent or cristal.</translation>
    </message>
    <message>
        <source>Image de démonstration %1 écrite dans « %2 ».
</source>
        <translation>Demo image %1 written to &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>écrit l&apos;image d&apos;un hack de Cristal à trois régions (Johto, Kanto, Îles Orange), aux cases retournées</source>
        <translation>writes the image of a three-region Cristal hack (Johto, Kanto, Îles Orange), with flipped cells</translation>
    </message>
    <message>
        <source>option inconnue parmi « %1 » : une lettre de langue, deplacee, 128tiles ou polished.</source>
        <translation>unknown option among &quot;%1&quot;: a language letter, deplacee, 128tiles or polished.</translation>
    </message>
    <message>
        <source>Écrit, au lieu d&apos;une image, le dossier d&apos;un désassemblage de démonstration aux mêmes données ; les arguments sont alors la version, la langue et « ancienne » pour la syntaxe de rgbds 0.5.</source>
        <translation>Writes, instead of an image, the folder of a demo disassembly holding the same data; the arguments are then the version, the language and &quot;ancienne&quot; for the syntax of rgbds 0.5.</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Désassemblage de démonstration %1 écrit dans « %2 ».
</source>
        <translation>Demo disassembly %1 written to &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>option inconnue parmi « %1 » : une lettre de langue ou ancienne.</source>
        <translation>unknown option among &quot;%1&quot;: a language letter or ancienne.</translation>
    </message>
</context>
<context>
    <name>DocumentTexts</name>
    <message>
        <source>Déplacer %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Importer les positions</source>
        <translation>Import the locations</translation>
    </message>
    <message>
        <source>Importer Worldmap</source>
        <translation>Import Worldmap</translation>
    </message>
    <message>
        <source>Renommer %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>Éditer la tile %1</source>
        <translation>Edit tile %1</translation>
    </message>
    <message>
        <source>Palette de la tile %1</source>
        <translation>Palette of tile %1</translation>
    </message>
    <message>
        <source>Changer une couleur</source>
        <translation>Change a colour</translation>
    </message>
    <message>
        <source>Importer les tiles</source>
        <translation>Import the tiles</translation>
    </message>
    <message>
        <source>Le jeu couvre cette case par la tile $0A tant que Faraway Island n&apos;a pas été visitée.</source>
        <translation>The game covers this cell with tile $0A until Faraway Island has been visited.</translation>
    </message>
    <message>
        <source>Peindre</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Effacer la sélection</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <source>Remplacer la tile</source>
        <translation>Replace tile</translation>
    </message>
    <message>
        <source>Importer les noms</source>
        <translation>Import the names</translation>
    </message>
    <message>
        <source>%1
XPos %2, YPos %3</source>
        <translation>%1
XPos %2, YPos %3</translation>
    </message>
    <message>
        <source>Importer une image de la carte</source>
        <translation>Import a picture of the map</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>ouverture impossible</source>
        <translation>cannot open</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>ressources du système épuisées</source>
        <translation>system resources exhausted</translation>
    </message>
    <message>
        <source>erreur de lecture</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>erreur d&apos;écriture</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être remplacé</source>
        <translation>the file could not be replaced</translation>
    </message>
    <message>
        <source>erreur inattendue</source>
        <translation>unexpected error</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux (plus de %1)</source>
        <translation>the file is too large (more than %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>c&apos;est le fichier de la Rom ouverte</source>
        <translation>it is the open ROM&apos;s file</translation>
    </message>
    <message>
        <source>le fichier ou son dossier est en lecture seule, les changements ne pourraient pas y être sauvés</source>
        <translation>the file or its folder is read-only, changes could not be saved there</translation>
    </message>
    <message>
        <source>la modification tomberait au-delà de la fin de l&apos;image</source>
        <translation>the change would fall beyond the end of the image</translation>
    </message>
    <message>
        <source>l&apos;image est ouverte en lecture seule</source>
        <translation>the image is open read-only</translation>
    </message>
    <message>
        <source>l&apos;octet %1 (case %2) vaut $FF, qui marque la fin d&apos;une Worldmap dans le jeu : une Worldmap ne peut pas le contenir</source>
        <translation>byte %1 (cell %2) is $FF, which marks the end of a Worldmap in the game: a Worldmap cannot hold it</translation>
    </message>
    <message>
        <source>l&apos;octet %1 vaut %2 : l&apos;image n&apos;a pas de tile %3 (elle en a %4)</source>
        <translation>byte %1 is %2: the image has no tile %3 (it has %4)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une image BMP lisible</source>
        <translation>it is not a readable BMP picture</translation>
    </message>
    <message>
        <source>l&apos;image %1 n&apos;a pas pu être encodée</source>
        <translation>the %1 picture could not be encoded</translation>
    </message>
    <message>
        <source>aucune ligne « landmark », l&apos;image a %1 entrées</source>
        <translation>no &quot;landmark&quot; line, the image has %1 entries</translation>
    </message>
    <message>
        <source>une ligne « landmark » de plus que les %1 entrées de l&apos;image</source>
        <translation>one &quot;landmark&quot; line more than the %1 entries of the image</translation>
    </message>
    <message>
        <source>dernière ligne « landmark », la %1e, alors que l&apos;image a %2 entrées</source>
        <translation>last &quot;landmark&quot; line, number %1, while the image has %2 entries</translation>
    </message>
    <message>
        <source>« landmark » sans deux nombres X, Y lisibles suivis d&apos;une virgule</source>
        <translation>&quot;landmark&quot; without two readable numbers X, Y followed by a comma</translation>
    </message>
    <message>
        <source>X + %1 = %2 et Y + %3 = %4 doivent aller de 0 à 255</source>
        <translation>X + %1 = %2 and Y + %3 = %4 must lie from 0 to 255</translation>
    </message>
    <message>
        <source>les tiles compressées dépassent de %1 octets les %2 que leurs données occupent dans l&apos;image ; rien n&apos;a été écrit, les modifications restent à sauver</source>
        <translation>the compressed tiles exceed by %1 bytes the %2 their data takes in the image; nothing was written, the changes are still to be saved</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %1 » : %2.</source>
        <translation>Cannot read the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier « %1 » : %2.</source>
        <translation>Cannot save the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>la case %1 (X : %2, Y : %3)</source>
        <translation>cell %1 (X: %2, Y: %3)</translation>
    </message>
    <message>
        <source>%1 vaudrait $FF, qui marque la fin d&apos;une Worldmap dans le jeu</source>
        <translation>%1 would be $FF, which marks the end of a Worldmap in the game</translation>
    </message>
    <message>
        <source>%1 ne peut pas montrer la tile %2 retournée : l&apos;image ne retourne pas ses tiles</source>
        <translation>%1 cannot show tile %2 flipped: the image does not flip its tiles</translation>
    </message>
    <message>
        <source>%1 ne peut pas montrer la tile %2 : l&apos;image n&apos;en a que %3</source>
        <translation>%1 cannot show tile %2: the image has only %3</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un patch BPS</source>
        <translation>it is not a BPS patch</translation>
    </message>
    <message>
        <source>le patch est abîmé : son contenu ne correspond pas à son CRC-32</source>
        <translation>the patch is damaged: its contents do not match its CRC-32</translation>
    </message>
    <message>
        <source>le patch donnerait une image de plus de %1</source>
        <translation>the patch would give an image larger than %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas l&apos;image d&apos;origine du patch « %1 », fait pour une image de %2 octets de CRC-32 %3 ; celle-ci a %4 octets, de CRC-32 %5</source>
        <translation>it is not the original image of the patch &quot;%1&quot;, made for an image of %2 bytes with CRC-32 %3; this one has %4 bytes, with CRC-32 %5</translation>
    </message>
    <message>
        <source>le patch ne donne pas l&apos;image qu&apos;il annonce : le CRC-32 du résultat n&apos;est pas le sien</source>
        <translation>the patch does not give the image it names: the result&apos;s CRC-32 is not the one it holds</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une image PNG ou BMP lisible</source>
        <translation>it is not a readable PNG or BMP picture</translation>
    </message>
    <message>
        <source>c&apos;est l&apos;original du patch</source>
        <translation>it is the patch&apos;s original</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Or</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Argent</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Cristal</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>Version Or</source>
        <translation>Gold Version</translation>
    </message>
    <message>
        <source>Version Argent</source>
        <translation>Silver Version</translation>
    </message>
    <message>
        <source>Version Cristal</source>
        <translation>Crystal Version</translation>
    </message>
    <message>
        <source>française</source>
        <translation>French</translation>
    </message>
    <message>
        <source>anglaise</source>
        <translation>English</translation>
    </message>
    <message>
        <source>allemande</source>
        <translation>German</translation>
    </message>
    <message>
        <source>italienne</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>espagnole</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>autre langue</source>
        <translation>other</translation>
    </message>
</context>
<context>
    <name>GraphicsEditsText</name>
    <message>
        <source>Bordure</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Terre</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Montagne</source>
        <translation>Mountain</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Lieu</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Lieu en montagne</source>
        <translation>Mountain place</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couleurs du joueur</source>
        <translation>Boy&apos;s colours</translation>
    </message>
    <message>
        <source>Couleurs de la joueuse</source>
        <translation>Girl&apos;s colours</translation>
    </message>
    <message>
        <source>même sans modification, les tiles compressées dépasseraient de %1 octets les %2 que leurs données occupent dans l&apos;image, qui n&apos;a pas de place en plus</source>
        <translation>even unchanged, the compressed tiles would take %1 bytes more than the %2 their data uses in the image, which has no room to spare</translation>
    </message>
    <message>
        <source>Couleurs du personnage non binaire</source>
        <translation>Non-binary player&apos;s colours</translation>
    </message>
    <message>
        <source>Couleurs du joueur de la bêta</source>
        <translation>Beta player&apos;s colours</translation>
    </message>
    <message>
        <source>joueur</source>
        <translation>boy</translation>
    </message>
    <message>
        <source>joueuse</source>
        <translation>girl</translation>
    </message>
    <message>
        <source>non binaire</source>
        <translation>non-binary</translation>
    </message>
    <message>
        <source>bêta</source>
        <translation>beta</translation>
    </message>
</context>
<context>
    <name>GraphicsItems</name>
    <message>
        <source>É&amp;diter la tile…</source>
        <translation>&amp;Edit tile…</translation>
    </message>
    <message>
        <source>Couleur&amp;s…</source>
        <translation>C&amp;olours…</translation>
    </message>
</context>
<context>
    <name>GraphicsText</name>
    <message>
        <source>le code qui charge les tiles de la carte ne désigne pas un seul endroit</source>
        <translation>the code that loads the map&apos;s tiles does not point at one single place</translation>
    </message>
    <message>
        <source>le code qui charge les tiles de la carte est introuvable</source>
        <translation>the code that loads the map&apos;s tiles was not found</translation>
    </message>
    <message>
        <source>les deux codes qui chargent les tiles de la carte ne désignent pas le même endroit</source>
        <translation>the two pieces of code that load the map&apos;s tiles do not point at the same place</translation>
    </message>
    <message>
        <source>le code ne charge que %1 tiles de la carte sur %2</source>
        <translation>the code loads only %1 of the map&apos;s %2 tiles</translation>
    </message>
    <message>
        <source>le code qui lit les palettes des tiles ne désigne pas un seul endroit</source>
        <translation>the code that reads the tiles&apos; palettes does not point at one single place</translation>
    </message>
    <message>
        <source>le code qui lit les palettes des tiles est introuvable</source>
        <translation>the code that reads the tiles&apos; palettes was not found</translation>
    </message>
    <message>
        <source>le code qui charge les couleurs de la carte ne désigne pas un seul endroit</source>
        <translation>the code that loads the map&apos;s colours does not point at one single place</translation>
    </message>
    <message>
        <source>le code qui charge les couleurs de la carte est celui de Cristal et celui d&apos;Or et Argent</source>
        <translation>the code that loads the map&apos;s colours is both Cristal&apos;s and Or and Argent&apos;s</translation>
    </message>
    <message>
        <source>le code qui charge les couleurs de la carte est introuvable</source>
        <translation>the code that loads the map&apos;s colours was not found</translation>
    </message>
    <message>
        <source>le code qui lit les palettes des tiles n&apos;appelle pas la routine qui les cherche</source>
        <translation>the code that reads the tiles&apos; palettes does not call the routine that looks them up</translation>
    </message>
    <message>
        <source>la table de la palette 0 de chaque joueur ne tient pas dans la banque de son code</source>
        <translation>the table of each player&apos;s palette 0 does not fit in the bank of its code</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>A&amp;ide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Manuel</source>
        <translation>&amp;Manual</translation>
    </message>
</context>
<context>
    <name>ImageTilesText</name>
    <message>
        <source>les tiles de la carte ne sont pas décodées : %1</source>
        <translation>the map tiles are not decoded: %1</translation>
    </message>
    <message>
        <source>les tiles de la carte sont annoncées après la fin de l&apos;image</source>
        <translation>the map tiles are said to lie after the end of the image</translation>
    </message>
    <message>
        <source>les données n&apos;en donnent que %1 sur %2</source>
        <translation>the data give only %1 of %2</translation>
    </message>
    <message>
        <source>les palettes des tiles sont annoncées après la fin de l&apos;image</source>
        <translation>the tiles&apos; palettes are said to lie after the end of the image</translation>
    </message>
    <message>
        <source>les couleurs de la carte sont annoncées après la fin de l&apos;image</source>
        <translation>the map&apos;s colours are said to lie after the end of the image</translation>
    </message>
    <message>
        <source>les palettes des tiles donnent au tile %1 la palette %2, qui n&apos;existe pas</source>
        <translation>the tiles&apos; palettes give tile %1 the palette %2, which does not exist</translation>
    </message>
    <message>
        <source>la couleur à %1 (%2) n&apos;est pas une couleur de 15 bits</source>
        <translation>the colour at %1 (%2) is not a 15-bit colour</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>LzText</name>
    <message>
        <source>les données compressées s&apos;arrêtent avant leur fin</source>
        <translation>the compressed data stops before its end</translation>
    </message>
    <message>
        <source>les données compressées contiennent une commande inconnue</source>
        <translation>the compressed data holds an unknown command</translation>
    </message>
    <message>
        <source>les données compressées copient d&apos;avant leur début</source>
        <translation>the compressed data copies from before its start</translation>
    </message>
    <message>
        <source>les données compressées copient des octets pas encore écrits</source>
        <translation>the compressed data copies bytes not yet written</translation>
    </message>
    <message>
        <source>les données décompressées dépassent %1 octets</source>
        <translation>the decompressed data exceeds %1 bytes</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Manuel de ZOL Town Map Editor</source>
        <translation>ZOL Town Map Editor manual</translation>
    </message>
    <message>
        <source>&amp;Rechercher :</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>&amp;Suivant</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Introuvable</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>MapTools</name>
    <message>
        <source>&amp;Pinceau</source>
        <translation>&amp;Brush</translation>
    </message>
    <message>
        <source>Pinceau</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>&amp;Remplissage</source>
        <translation>&amp;Fill</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>R&amp;ectangle</source>
        <translation>R&amp;ectangle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>&amp;Sélection</source>
        <translation>&amp;Selection</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>Too&amp;ls</translation>
    </message>
    <message>
        <source>Retourner en &amp;X</source>
        <translation>Flip &amp;X</translation>
    </message>
    <message>
        <source>Retourner en &amp;Y</source>
        <translation>Flip &amp;Y</translation>
    </message>
    <message>
        <source>Co&amp;uper</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Co&amp;ller</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Effacer la sélection</source>
        <translation>&amp;Delete selection</translation>
    </message>
    <message>
        <source>Remplacer la &amp;tile…</source>
        <translation>Replace t&amp;ile…</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Toutes les &amp;zones</source>
        <translation>All &amp;areas</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>Les noms des zones de cette image ne se lisent pas : ils ne peuvent pas être renommés.</source>
        <translation>This image&apos;s area names cannot be read: they cannot be renamed.</translation>
    </message>
    <message>
        <source>Le caractère « %1 » (position %2) n&apos;existe pas dans la table de caractères de l&apos;image.</source>
        <translation>The character &quot;%1&quot; (position %2) is not in the image&apos;s character table.</translation>
    </message>
    <message>
        <source>Nom trop long : %1 octets avec sa fin, le jeu n&apos;en copie que %2.</source>
        <translation>Name too long: %1 bytes with its end, the game copies only %2.</translation>
    </message>
    <message>
        <source>Une ligne de %1 caractères dépasse la plus longue des noms actuels (%2) : la carte pourrait la couper.</source>
        <translation>A line of %1 characters is longer than the longest of the current names (%2): the map could cut it.</translation>
    </message>
    <message>
        <source>« %1 » (zone %2)</source>
        <translation>&quot;%1&quot; (area %2)</translation>
    </message>
    <message>
        <source>Ce nom est aussi celui de %1 : %2.</source>
        <translation>This name is also that of %1: %2.</translation>
    </message>
    <message>
        <source>les deux changent</source>
        <translation>both change</translation>
    </message>
    <message>
        <source>tous changent</source>
        <translation>all change</translation>
    </message>
    <message numerus="yes">
        <source>Les noms ne tiennent plus dans la place qu&apos;ils ont dans l&apos;image : il manque %n octet(s).</source>
        <translation>
            <numerusform>The names no longer fit in the room they have in the image: %n byte short.</numerusform>
            <numerusform>The names no longer fit in the room they have in the image: %n bytes short.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureImportDialog</name>
    <message>
        <source>Importer une image de la carte — %1</source>
        <translation>Import a picture of the map — %1</translation>
    </message>
    <message>
        <source>&amp;Nouvelles tiles pour les cases qu&apos;aucune tile ne dessine</source>
        <translation>&amp;New tiles for the cells no tile draws</translation>
    </message>
    <message>
        <source>Seules les tiles de l&apos;image, quand elles peuvent être modifiées, en reçoivent de nouvelles (Affichage → Tuiles de l&apos;image).</source>
        <translation>Only the image&apos;s own tiles, when they can be edited, take new ones (View → Tiles from the image).</translation>
    </message>
    <message>
        <source>Cette image ne peut pas être importée : %1.</source>
        <translation>This picture cannot be imported: %1.</translation>
    </message>
</context>
<context>
    <name>PictureImportItem</name>
    <message>
        <source>Importer une &amp;image de la carte…</source>
        <translation>Import a Picture of the &amp;Map…</translation>
    </message>
    <message>
        <source>Image de la carte importée, cases changées : %1</source>
        <translation>Picture of the map imported, cells changed: %1</translation>
    </message>
</context>
<context>
    <name>PictureImportTexts</name>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>aucune tile ne dessine ces cases (colonne, ligne), %1 en tout : %2</source>
        <translation>no tile draws these cells (column, row), %1 in all: %2</translation>
    </message>
    <message>
        <source>l&apos;image fait %1 × %2 pixels ; il faut la carte telle que le jeu la montre, %3 × %4 pixels, ou agrandie un nombre entier de fois (%5 × %6 pour ×2…)</source>
        <translation>the picture is %1 × %2 pixels; it must be the map as the game shows it, %3 × %4 pixels, or that enlarged a whole number of times (%5 × %6 for ×2…)</translation>
    </message>
    <message>
        <source>l&apos;image fait %1 × %2 pixels ; avec les tiles de tileset.bmp, il faut la carte à ×2, %3 × %4 pixels</source>
        <translation>the picture is %1 × %2 pixels; with the tiles of tileset.bmp it must be the map at ×2, %3 × %4 pixels</translation>
    </message>
    <message>
        <source>le pixel (%1, %2) n&apos;est pas de la couleur du pixel (%3, %4) : à cette taille, chaque pixel du jeu est un carré de %5 × %5 pixels d&apos;une seule couleur</source>
        <translation>pixel (%1, %2) is not the colour of pixel (%3, %4): at this size each game pixel is a square of %5 × %5 pixels of one colour</translation>
    </message>
    <message>
        <source>nouvelles tiles nécessaires : %1 ; tiles qu&apos;aucune carte n&apos;utilise : %2</source>
        <translation>new tiles needed: %1; tiles no map uses: %2</translation>
    </message>
    <message>
        <source>aucune palette de la carte n&apos;a toutes les couleurs de la case %1 : %2</source>
        <translation>no palette of the map has all the colours of cell %1: %2</translation>
    </message>
    <message>
        <source>Cases changées : %1 sur %2.</source>
        <translation>Cells changed: %1 of %2.</translation>
    </message>
    <message>
        <source>Nouvelles tiles, à la place des tiles %1 : aucune carte de région ne s&apos;en sert, mais un autre écran du jeu pourrait les montrer.</source>
        <translation>New tiles, in place of tiles %1: no region&apos;s map uses them, but another screen of the game might show them.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Worldmap (.map) (*.map)</source>
        <translation>Worldmap (.map) (*.map)</translation>
    </message>
    <message>
        <source>Tilemap de désassemblage (*.bin)</source>
        <translation>Disassembly tilemap (*.bin)</translation>
    </message>
    <message>
        <source>Ouvrir une Rom Pokémon GBC...</source>
        <translation>Open a Pokémon GBC ROM...</translation>
    </message>
    <message>
        <source>Roms Game Boy Color (*.gb *.gbc)</source>
        <translation>Game Boy Color ROMs (*.gb *.gbc)</translation>
    </message>
    <message>
        <source>Importer Worldmap</source>
        <translation>Import Worldmap</translation>
    </message>
    <message>
        <source>Exporter Worldmap vers...</source>
        <translation>Export Worldmap to...</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Sauvegarder les changements ?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Le fichier a changé sur le disque depuis son ouverture.</source>
        <translation>The file has changed on disk since it was opened.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Recharger</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Recharger le fichier abandonne les changements non sauvegardés. Recharger ?</source>
        <translation>Reloading the file drops the unsaved changes. Reload?</translation>
    </message>
    <message>
        <source>Rom non valide. La Rom ne peut pas être chargée.</source>
        <translation>Invalid ROM. The ROM cannot be loaded.</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Remplacer la tile</source>
        <translation>Replace tile</translation>
    </message>
    <message>
        <source>Tile à remplacer par la tile courante :</source>
        <translation>Tile to replace with the current tile:</translation>
    </message>
    <message>
        <source>Enregistrer une copie sous...</source>
        <translation>Save a Copy As...</translation>
    </message>
    <message>
        <source>Exporter un patch : l&apos;image d&apos;origine...</source>
        <translation>Export Patch: the Original Image...</translation>
    </message>
    <message>
        <source>Exporter un patch vers...</source>
        <translation>Export Patch to...</translation>
    </message>
    <message>
        <source>Patchs BPS (*.bps)</source>
        <translation>BPS patches (*.bps)</translation>
    </message>
    <message>
        <source>Importer une image de la carte</source>
        <translation>Import a picture of the map</translation>
    </message>
    <message>
        <source>Images PNG ou BMP (*.png *.bmp)</source>
        <translation>PNG or BMP pictures (*.png *.bmp)</translation>
    </message>
    <message>
        <source>Ouvrir un désassemblage</source>
        <translation>Open Disassembly</translation>
    </message>
</context>
<context>
    <name>RenameAreaItem</name>
    <message>
        <source>Re&amp;nommer la zone…</source>
        <translation>Re&amp;name area…</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Renommer la zone</source>
        <translation>Rename area</translation>
    </message>
    <message>
        <source>Nom de « %1 » (zone %2), tel que l&apos;image le stocke :</source>
        <translation>Name of &quot;%1&quot; (area %2), as the image stores it:</translation>
    </message>
    <message>
        <source>Espace sécable : une espace, ou un retour à la ligne sur la carte</source>
        <translation>Breakable space: a space, or a line break on the map</translation>
    </message>
    <message>
        <source>Coupure de mot possible, invisible sinon</source>
        <translation>Possible word break, invisible otherwise</translation>
    </message>
</context>
<context>
    <name>SourcesText</name>
    <message>
        <source>« %1 »</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>aucun fichier inclus depuis la racine ne définit l&apos;étiquette « %1 »</source>
        <translation>no file included from the root defines the label &quot;%1&quot;</translation>
    </message>
    <message>
        <source>l&apos;étiquette « %1 » y est définie une seconde fois</source>
        <translation>the label &quot;%1&quot; is defined there a second time</translation>
    </message>
    <message>
        <source>aucune ligne « %1 » ne suit l&apos;étiquette</source>
        <translation>no &quot;%1&quot; line follows the label</translation>
    </message>
    <message>
        <source>la carte fait %1 octets au lieu de %2 : ses 360 cases puis $FF</source>
        <translation>the map is %1 bytes instead of %2: its 360 cells, then $FF</translation>
    </message>
    <message>
        <source>la carte doit finir par $FF après ses 360 cases, mais son premier $FF est à l&apos;octet %1</source>
        <translation>the map must end with $FF after its 360 cells, but its first $FF is at byte %1</translation>
    </message>
    <message>
        <source>aucun fichier inclus ne définit la constante « %1 »</source>
        <translation>no included file defines the constant &quot;%1&quot;</translation>
    </message>
    <message>
        <source>aucun « const_def » ne précède la constante</source>
        <translation>no &quot;const_def&quot; comes before the constant</translation>
    </message>
    <message>
        <source>la table n&apos;a aucune ligne « landmark »</source>
        <translation>the table has no &quot;landmark&quot; line</translation>
    </message>
    <message>
        <source>« landmark » sans deux nombres X, Y et une étiquette lisibles</source>
        <translation>&quot;landmark&quot; without two readable numbers X, Y and a label</translation>
    </message>
    <message>
        <source>X + 8 = %1 et Y + 16 = %2 doivent aller de 0 à 255</source>
        <translation>X + 8 = %1 and Y + 16 = %2 must be from 0 to 255</translation>
    </message>
    <message>
        <source>la table a %1 lignes « landmark », les constantes comptent %2 lieux</source>
        <translation>the table has %1 &quot;landmark&quot; lines, the constants count %2 landmarks</translation>
    </message>
    <message>
        <source>la première zone de Kanto, %1, doit être l&apos;une des %2 zones après la première</source>
        <translation>the first Kanto area, %1, must be one of the %2 areas after the first</translation>
    </message>
    <message>
        <source>la routine des noms ne dit pas combien d&apos;octets elle copie (« ld c, N »)</source>
        <translation>the name routine does not say how many bytes it copies (&quot;ld c, N&quot;)</translation>
    </message>
    <message>
        <source>l&apos;étiquette « %1 » n&apos;a pas de ligne « %1: db &quot;…@&quot; »</source>
        <translation>the label &quot;%1&quot; has no line %1: db &quot;…@&quot;</translation>
    </message>
    <message>
        <source>aucun fichier inclus ne définit de « charmap »</source>
        <translation>no included file defines a &quot;charmap&quot;</translation>
    </message>
    <message>
        <source>« charmap » sans texte entre guillemets et octet lisibles</source>
        <translation>&quot;charmap&quot; without a readable quoted text and byte</translation>
    </message>
    <message>
        <source>le caractère « %1 » (position %2) n&apos;est pas dans la charmap du désassemblage</source>
        <translation>the character &quot;%1&quot; (position %2) is not in the disassembly&apos;s charmap</translation>
    </message>
    <message>
        <source>le nom fait %1 octets avec sa fin, le jeu n&apos;en copie que %2</source>
        <translation>the name is %1 bytes with its end, the game copies only %2</translation>
    </message>
    <message>
        <source>PNG illisible (%1)</source>
        <translation>unreadable PNG (%1)</translation>
    </message>
    <message>
        <source>l&apos;image fait %1 × %2 pixels (type de couleur %3, %4 bits) ; il faut 128 × 24 ou 128 × 64, en gris de 2 bits ou de 8 bits</source>
        <translation>the picture is %1 × %2 pixels (colour type %3, %4 bits); it must be 128 × 24 or 128 × 64, in 2-bit or 8-bit greys</translation>
    </message>
    <message>
        <source>le pixel (%1, %2) n&apos;est pas l&apos;un des quatre gris</source>
        <translation>the pixel (%1, %2) is not one of the four greys</translation>
    </message>
    <message>
        <source>aucune ligne « const » au-dessus ne définit la palette « %1 »</source>
        <translation>no &quot;const&quot; line above defines the palette &quot;%1&quot;</translation>
    </message>
    <message>
        <source>le plan des palettes ne nomme que %1 tiles sur les %2 de la carte</source>
        <translation>the palette map names only %1 tiles of the map&apos;s %2</translation>
    </message>
    <message>
        <source>« RGB » sans trois nombres lisibles par couleur</source>
        <translation>&quot;RGB&quot; without three readable numbers per colour</translation>
    </message>
    <message>
        <source>la composante %1 doit aller de 0 à 31</source>
        <translation>the channel %1 must be from 0 to 31</translation>
    </message>
    <message>
        <source>%1 couleurs au lieu de %2, quatre par palette</source>
        <translation>%1 colours instead of %2, four per palette</translation>
    </message>
    <message>
        <source>ce sont les sources du hack de Cristal à trois régions, dont la disposition n&apos;est pas encore prise en charge</source>
        <translation>these are the sources of the three-region Crystal hack, whose layout is not supported yet</translation>
    </message>
    <message>
        <source>le fichier a changé sur le disque depuis sa lecture</source>
        <translation>the file changed on disk since it was read</translation>
    </message>
    <message>
        <source>« %1 » : %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>« %1 », ligne %2 : %3</source>
        <translation>&quot;%1&quot;, line %2: %3</translation>
    </message>
    <message>
        <source>Sources refusées : %1.</source>
        <translation>Sources refused: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) écrit(s)</source>
        <translation>
            <numerusform>%n file written</numerusform>
            <numerusform>%n files written</numerusform>
        </translation>
    </message>
    <message>
        <source>Enregistrement arrêté : %1.</source>
        <translation>Save stopped: %1.</translation>
    </message>
    <message>
        <source>%1 Aucun fichier n&apos;a été écrit.</source>
        <translation>%1 No file was written.</translation>
    </message>
    <message>
        <source>%1 Fichiers déjà écrits : %2.</source>
        <translation>%1 Files already written: %2.</translation>
    </message>
</context>
<context>
    <name>StartText</name>
    <message>
        <source>Éditeur de la Worldmap des images de cartouche Pokémon Or, Argent et Cristal : peint la carte des régions Johto et Kanto et déplace les zones, puis sauve l&apos;image dans son fichier, qu&apos;il remplace.</source>
        <translation>Worldmap editor for Pokémon Gold, Silver and Crystal cartridge images: paints the map of the Johto and Kanto regions and moves the areas, then saves the image into its file, which it replaces.</translation>
    </message>
    <message>
        <source>valeur</source>
        <translation>value</translation>
    </message>
    <message>
        <source>l&apos;image de cartouche à ouvrir (.gb ou .gbc), comme « Ouvrir »</source>
        <translation>the cartridge image to open (.gb or .gbc), as &quot;Open&quot; does</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>La langue de la fenêtre : fr ou en.</source>
        <translation>The language of the window: fr or en.</translation>
    </message>
    <message>
        <source>%1 : un seul fichier s&apos;ouvre à la fois, « %2 » est laissé de côté.
</source>
        <translation>%1: one file opens at a time, &quot;%2&quot; is left out.
</translation>
    </message>
    <message>
        <source>%1 : %2 La fenêtre s&apos;ouvre sans image.
</source>
        <translation>%1: %2 The window opens without an image.
</translation>
    </message>
    <message>
        <source>%1 : langue inconnue « %2 » : fr ou en.
Essayez « %1 --help ».
</source>
        <translation>%1: unknown language &quot;%2&quot;: fr or en.
Try &quot;%1 --help&quot;.
</translation>
    </message>
    <message>
        <source>%1 : %2
Essayez « %1 --help ».
</source>
        <translation>%1: %2
Try &quot;%1 --help&quot;.
</translation>
    </message>
    <message>
        <source>%1 : « %2 » n&apos;a pas pu être ouvert, la fenêtre reste sans image.
</source>
        <translation>%1: &quot;%2&quot; could not be opened, the window stays without an image.
</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>X : %1, Y : %2, Block : $%3, Offset : $%4</source>
        <translation>X: %1, Y: %2, Block: $%3, Offset: $%4</translation>
    </message>
    <message>
        <source>Block : %1</source>
        <translation>Block: %1</translation>
    </message>
    <message>
        <source>Worldmap chargée pour %1</source>
        <translation>Worldmap loaded for %1</translation>
    </message>
    <message>
        <source>%1, lecture seule</source>
        <translation>%1, read-only</translation>
    </message>
    <message numerus="yes">
        <source>Worldmap importée : %n octets sur %1</source>
        <translation>
            <numerusform>Worldmap imported: %n byte of %1</numerusform>
            <numerusform>Worldmap imported: %n bytes of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Rom rechargée depuis le disque</source>
        <translation>ROM reloaded from disk</translation>
    </message>
    <message>
        <source>Correctement sauvé vers %1 </source>
        <translation>Saved to %1 </translation>
    </message>
    <message>
        <source>Correctement sauvé vers %1 et %2 </source>
        <translation>Saved to %1 and %2 </translation>
    </message>
    <message>
        <source>Copié : %1 × %2 cases</source>
        <translation>Copied: %1 × %2 cells</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas de cases</source>
        <translation>The clipboard holds no cells</translation>
    </message>
    <message numerus="yes">
        <source>%n cases remplacées</source>
        <translation>
            <numerusform>%n cell replaced</numerusform>
            <numerusform>%n cells replaced</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n case remplacée</source>
        <translation>
            <numerusform>%n cell replaced</numerusform>
            <numerusform>%n cells replaced</numerusform>
        </translation>
    </message>
    <message>
        <source>Outil : %1</source>
        <translation>Tool: %1</translation>
    </message>
    <message>
        <source>Copie enregistrée dans %1</source>
        <translation>Copy saved to %1</translation>
    </message>
    <message>
        <source>Patch enregistré dans %1</source>
        <translation>Patch saved to %1</translation>
    </message>
    <message>
        <source>Sources, lecture seule</source>
        <translation>Sources, read-only</translation>
    </message>
    <message>
        <source>Sources Cristal</source>
        <translation>Crystal sources</translation>
    </message>
    <message>
        <source>Sources Or/Argent</source>
        <translation>Gold/Silver sources</translation>
    </message>
    <message>
        <source>Sources rechargées depuis le disque</source>
        <translation>Sources reloaded from disk</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Crée par l&apos;équipe ZOL</source>
        <translation>Made by the ZOL team</translation>
    </message>
    <message>
        <source>  &lt;voir README.md du programme&gt;</source>
        <translation>  &lt;see the program&apos;s README.md&gt;</translation>
    </message>
    <message>
        <source>Remerciements à :</source>
        <translation>Thanks to:</translation>
    </message>
    <message>
        <source>  Les fans (Pour la documentation)</source>
        <translation>  The fans (for the documentation)</translation>
    </message>
    <message>
        <source>  Les ROM hackers francophones</source>
        <translation>  The French-speaking ROM hackers</translation>
    </message>
    <message>
        <source>Traduit par l&apos;équipe ZOL, 2012</source>
        <translation>Translated by the ZOL team, 2012</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Aucune Rom chargée</source>
        <translation>No ROM loaded</translation>
    </message>
    <message>
        <source>%1 — lecture seule</source>
        <translation>%1 — read-only</translation>
    </message>
    <message>
        <source>Rom non valide</source>
        <translation>Invalid ROM</translation>
    </message>
    <message>
        <source>Une Rom est déjà ouverte. Relancez le programme pour en éditer une autre.</source>
        <translation>A ROM is already open. Start the program again to edit another one.</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Annuler %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Rétablir %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Sauvegarder</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Importer &amp;Worldmap</source>
        <translation>Import &amp;Worldmap</translation>
    </message>
    <message>
        <source>&amp;Exporter Worldmap</source>
        <translation>&amp;Export Worldmap</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>A &amp;propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Enregistrer une &amp;copie sous…</source>
        <translation>Save a &amp;Copy As…</translation>
    </message>
    <message>
        <source>Exporter un &amp;patch…</source>
        <translation>Export &amp;Patch…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Ouvrir un &amp;désassemblage…</source>
        <translation>Open &amp;Disassembly…</translation>
    </message>
    <message>
        <source>Un désassemblage est déjà ouvert. Relancez le programme pour en éditer un autre.</source>
        <translation>A disassembly is already open. Start the program again to edit another one.</translation>
    </message>
</context>
<context>
    <name>TableReasons</name>
    <message>
        <source>Worldmaps</source>
        <translation>Worldmaps</translation>
    </message>
    <message>
        <source>Table des positions</source>
        <translation>Location table</translation>
    </message>
    <message>
        <source>Noms des zones</source>
        <translation>Area names</translation>
    </message>
    <message>
        <source>Régions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>code du jeu introuvable</source>
        <translation>the game&apos;s code was not found</translation>
    </message>
    <message>
        <source>le code du jeu apparaît plusieurs fois, avec des offsets différents</source>
        <translation>the game&apos;s code appears several times, with different offsets</translation>
    </message>
    <message>
        <source>un pointeur du code sort de sa banque</source>
        <translation>a pointer of the code leaves its bank</translation>
    </message>
    <message>
        <source>le pointeur du code sort de sa banque</source>
        <translation>the pointer of the code leaves its bank</translation>
    </message>
    <message>
        <source>les zones de Kanto (%1 à %2) ne sont pas dans la table des %3 zones</source>
        <translation>the areas of Kanto (%1 to %2) are not within the table of %3 areas</translation>
    </message>
    <message>
        <source>le nom de la zone 0 n&apos;est pas lisible</source>
        <translation>the name of area 0 cannot be read</translation>
    </message>
    <message>
        <source>le code qui copie les noms est réécrit autrement</source>
        <translation>the code that copies the names is rewritten in another way</translation>
    </message>
    <message>
        <source>son code ne désigne pas la table des positions</source>
        <translation>its code does not point at the location table</translation>
    </message>
    <message>
        <source>seules %1 zones sur %2 ont un nom lisible</source>
        <translation>only %1 areas of %2 have a readable name</translation>
    </message>
    <message>
        <source>la Worldmap %1 ($%2) n&apos;est pas faite de 360 octets suivis de l&apos;octet $FF</source>
        <translation>the Worldmap %1 ($%2) is not 360 bytes followed by the byte $FF</translation>
    </message>
    <message>
        <source>la routine qui remplit l&apos;écran de la Worldmap Îles Orange est introuvable</source>
        <translation>the routine that fills the screen with the Îles Orange Worldmap was not found</translation>
    </message>
    <message>
        <source>la routine qui remplit l&apos;écran de la Worldmap Johto est introuvable</source>
        <translation>the routine that fills the screen with the Johto Worldmap was not found</translation>
    </message>
    <message>
        <source>le code qui choisit la région d&apos;une zone est introuvable</source>
        <translation>the code that chooses an area&apos;s region was not found</translation>
    </message>
    <message>
        <source>les zones de Kanto ($%1) et des Îles Orange ($%2) ne se suivent pas dans la table des %3 zones</source>
        <translation>the areas of Kanto ($%1) and of the Îles Orange ($%2) do not follow each other in the table of %3 areas</translation>
    </message>
    <message>
        <source>le code qui remplit l&apos;écran d&apos;une Worldmap est réécrit autrement</source>
        <translation>the code that fills the screen with a Worldmap is rewritten in another way</translation>
    </message>
    <message>
        <source>le code qui copie les retournements des cases est réécrit autrement</source>
        <translation>the code that copies the cells&apos; flips is rewritten in another way</translation>
    </message>
    <message>
        <source>le code qui remplit l&apos;écran et celui qui copie les retournements ne désignent pas les mêmes Worldmaps</source>
        <translation>the code that fills the screen and the code that copies the flips do not point at the same Worldmaps</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Fichier trop court pour une image Game Boy : %1 octets, quand son en-tête seul en occupe %2.</source>
        <translation>File too short for a Game Boy image: %1 bytes, when its header alone takes %2.</translation>
    </message>
    <message>
        <source>Fichier trop court pour une image Game Boy : %1 octets, quand son en-tête en annonce %2.</source>
        <translation>File too short for a Game Boy image: %1 bytes, when its header announces %2.</translation>
    </message>
    <message>
        <source>Pas d&apos;en-tête Game Boy : le logo des octets $104 à $133 n&apos;y est pas.</source>
        <translation>No Game Boy header: the logo of bytes $104 to $133 is not there.</translation>
    </message>
    <message>
        <source>Pas d&apos;en-tête Game Boy : la somme de contrôle de l&apos;en-tête ($14D) vaut $%1 au lieu de $%2.</source>
        <translation>No Game Boy header: the header&apos;s checksum ($14D) is $%1 instead of $%2.</translation>
    </message>
    <message>
        <source>code du jeu</source>
        <translation>game&apos;s code</translation>
    </message>
    <message>
        <source>offset connu</source>
        <translation>known offset</translation>
    </message>
</context>
<context>
    <name>TileEditorDialog</name>
    <message>
        <source>Tile %1</source>
        <translation>Tile %1</translation>
    </message>
    <message>
        <source>Couleur %1 (touche %1)</source>
        <translation>Colour %1 (key %1)</translation>
    </message>
    <message>
        <source>&amp;Palette :</source>
        <translation>&amp;Palette:</translation>
    </message>
    <message>
        <source>Les pixels de ce tile ne peuvent pas être modifiés : %1.</source>
        <translation>This tile&apos;s pixels cannot be changed: %1.</translation>
    </message>
</context>
<context>
    <name>TileSheetText</name>
    <message>
        <source>l&apos;image fait %1 × %2 pixels ; il en faut %3 × %4, 16 tiles par ligne</source>
        <translation>the picture is %1 × %2 pixels; it needs %3 × %4, 16 tiles per row</translation>
    </message>
    <message>
        <source>le tile %1 a la palette %2, qui n&apos;existe pas</source>
        <translation>tile %1 has palette %2, which does not exist</translation>
    </message>
    <message>
        <source>le pixel (%1, %2), dans le tile %3, est de la couleur %4, qui n&apos;est pas une des 4 couleurs de sa palette</source>
        <translation>the pixel (%1, %2), in tile %3, has the colour %4, which is not one of the 4 colours of its palette</translation>
    </message>
</context>
<context>
    <name>TileSourceMenu</name>
    <message>
        <source>Tuiles de &amp;tileset.bmp</source>
        <translation>Tiles from &amp;tileset.bmp</translation>
    </message>
    <message>
        <source>Tuiles de l&apos;&amp;image</source>
        <translation>Tiles from the &amp;image</translation>
    </message>
    <message>
        <source>Couleurs de la &amp;joueuse</source>
        <translation>Girl&apos;s &amp;colours</translation>
    </message>
    <message>
        <source>Aucune image n&apos;est ouverte.</source>
        <translation>No image is open.</translation>
    </message>
    <message>
        <source>Impossible de dessiner les tiles de l&apos;image : %1.</source>
        <translation>Cannot draw the image&apos;s tiles: %1.</translation>
    </message>
    <message>
        <source>Couleurs du &amp;personnage</source>
        <translation>&amp;Player colours</translation>
    </message>
    <message>
        <source>&amp;Joueur</source>
        <translation>&amp;Boy</translation>
    </message>
    <message>
        <source>Joueu&amp;se</source>
        <translation>&amp;Girl</translation>
    </message>
    <message>
        <source>&amp;Non binaire</source>
        <translation>&amp;Non-binary</translation>
    </message>
    <message>
        <source>&amp;Bêta</source>
        <translation>B&amp;eta</translation>
    </message>
</context>
<context>
    <name>ViewItems</name>
    <message>
        <source>Zoo&amp;m</source>
        <translation>Zoo&amp;m</translation>
    </message>
    <message>
        <source>Zoom &amp;avant</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom a&amp;rrière</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Taille normale</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>&amp;Grille</source>
        <translation>&amp;Grid</translation>
    </message>
</context>
</TS>
