<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>Decoration</source>
        <translation>Decorazione</translation>
    </message>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Decorazione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Nella scheda &lt;b&gt;Decorazione&lt;/b&gt; puoi regolare la tela, applicare una cornice e aggiungere un testo all&apos;immagine.</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>Cornice</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cornice&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Seleziona la casella &lt;b&gt;Cornice&lt;/b&gt; per attivare le opzioni.</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Tratti</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>Passe-partout</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic per scegliere un campione di texture.</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia la larghezza della cornice.</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>Luminosità texture</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosità texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Per scurire la cornice imposta un valore inferiore a 0; per schiarirla, un valore superiore a 0.</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>Rifletti in verticale</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rifletti in verticale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se la casella è selezionata, il bordo esterno e quello interno della cornice si scambiano.</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>Adatta immagine alla cornice</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Adatta immagine alla cornice&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se la casella è selezionata, l&apos;immagine viene ridimensionata per entrare nella cornice. Se non è selezionata, la cornice si applica sopra l&apos;immagine.</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>Rifletti texture</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rifletti texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Unisce i bordi della texture con una riflessione speculare. Seleziona la casella per eliminare le giunture: la texture viene riflessa per ottenere una transizione morbida.</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>Uniforma luminosità</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Uniforma luminosità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elimina le giunture facendo la media della luminosità dei campioni di texture, per ottenere una transizione morbida.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic per scegliere un campione di texture.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia la larghezza della cornice.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosità texture&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Per scurire la cornice imposta un valore inferiore a 0; per schiarirla, un valore superiore a 0.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rifletti in verticale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se la casella è selezionata, il bordo esterno e quello interno della cornice si scambiano.</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>Rifletti in orizzontale</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rifletti in orizzontale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Seleziona la casella per scambiare la parte sinistra e la parte destra della texture.</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ruota di 90°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Seleziona la casella per ruotare i campioni di texture lungo i bordi dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>Negli angoli 45°</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Negli angoli 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Seleziona la casella per ruotare i campioni negli angoli.</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic sul campione colore e scegli un colore per le linee che formano la cornice.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic sul campione colore e scegli un colore per le linee che formano la cornice.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se la casella è selezionata, le linee sono trasparenti.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cambia quanto sono visibili le linee.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Regola la larghezza della cornice.</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>Numero di tratti</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Numero di tratti&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imposta il numero di tratti disegnati su ogni lato della cornice.</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Larghezza tratto</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Larghezza tratto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Regola la larghezza delle linee.</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>Lunghezza tratto</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lunghezza tratto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imposta la lunghezza delle linee (in % della dimensione della cornice).</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Seme casuale</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Seme casuale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia a caso la distribuzione dei tratti nella cornice. A ogni numero corrisponde una particolare distribuzione dei tratti.</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>Bordi scuri/chiari</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bordi scuri/chiari&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro imposta quanto vengono scuriti (con valori negativi) o schiariti (con valori positivi) i bordi dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia l&apos;area dell&apos;effetto.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Forma&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Influisce sull&apos;arrotondamento dei bordi e cambia la parte centrale dell&apos;immagine da un rettangolo (con valori negativi) a un cerchio (con valori positivi).</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Transizione morbida</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transizione morbida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Regola la morbidezza del confine tra l&apos;area ombreggiata e la parte centrale. Aumentando il valore aumenta la sfumatura.</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posizione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Sposta l&apos;indicatore bianco per spostare la vignettatura. Le coordinate attuali del centro compaiono nei campi X e Y.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia la larghezza del passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore del passe-partout&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic sul campione colore e scegli un colore.</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>Larghezza bisello</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Larghezza bisello&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro imposta lo spessore della linea di taglio del bordo (in % della larghezza totale del passe-partout).</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore del bisello&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic sul campione colore e scegli un colore.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inclinazione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Scegli la direzione del bisello.</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ombra&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro regola l&apos;intensità dell&apos;ombra sul bordo interno del passe-partout.</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sorgente luminosa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Sposta l&apos;indicatore sulla sfera per impostare la sorgente luminosa che determina l&apos;aspetto dell&apos;ombra.</translation>
    </message>
    <message>
        <source>Cutting Corners</source>
        <translation>Smussatura angoli</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Smussatura angoli&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia la dimensione del bordo inclinato negli angoli.</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrotondato</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Arrotondato&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;angolo interno assume una forma arrotondata.</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>Squadrato</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Squadrato&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;angolo interno ha una forma squadrata.</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Testo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Firma l&apos;immagine con un testo o un logo. Le schede si applicano da sinistra a destra: trascina questa in fondo per firmare sopra una cornice.</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Testo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Seleziona la casella &lt;b&gt;Testo&lt;/b&gt; e digita il testo nel campo.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Testo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Digita il testo nel campo (al massimo 250 caratteri).</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Testo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Per cambiare il colore del testo, fai clic sul campione colore e scegli un nuovo colore nella finestra di dialogo.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contorno&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Puoi cambiare il colore del bagliore esterno nella finestra di dialogo che si apre con un clic sul campione colore. &lt;br&gt;Fai clic con il tasto destro per ripristinare il colore e svuotare il campione.</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Carattere&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;elenco a discesa contiene i caratteri di sistema che puoi usare per il testo.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Carattere&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;elenco a discesa contiene i caratteri di sistema che puoi usare per il testo.</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Corsivo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applica il corsivo.</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Grassetto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applica il grassetto.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sottolineato&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro imposta la dimensione dei caratteri.</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>Spaziatura, %</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Spaziatura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro stringe o allarga il testo cambiando lo spazio tra i caratteri.</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Immagine&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Seleziona la casella &lt;b&gt;Immagine&lt;/b&gt;. Fai doppio clic sul riquadro con un campione e carica la tua immagine.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>Scala</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scala&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro ti permette di ridimensionare l&apos;immagine inserita.</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigio</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scala di grigio&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Seleziona la casella per rendere in bianco e nero l&apos;immagine inserita.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opacità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro definisce la trasparenza del testo o dell&apos;immagine.</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posizione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Usa le frecce per definire la posizione della scritta. Puoi spostare il testo o l&apos;immagine su qualsiasi lato, allinearli con le frecce diagonali o metterli al centro dell&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tela&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Posa l&apos;immagine su tela, carta o pietra. In una superficie tua (&lt;b&gt;Personalizzata...&lt;/b&gt;) le parti chiare risaltano e quelle scure restano in profondità.</translation>
    </message>
    <message>
        <source>Use Canvas</source>
        <translation>Usa tela</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scala&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La dimensione della texture. Le foto grandi di solito richiedono una texture più grande.</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ripetizione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La texture viene ripetuta affiancata, come piastrelle. Ideale per le texture con bordi che combaciano, come quelle della libreria.</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Riflessione</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Riflessione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Una copia sì e una no della texture viene riflessa, così le copie vicine si incontrano sempre senza giunture.</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Composizione</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Composizione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Una nuova superficie delle dimensioni dell&apos;immagine viene composta da porzioni della texture che combaciano. Il risultato può differire un po&apos; dall&apos;anteprima.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luce&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina il punto da dove arriva la luce. Più è vicino al bordo, più la luce è radente e più forte è il rilievo.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Quanto è chiara la superficie. Valori più alti schiariscono l&apos;immagine, valori più bassi la scuriscono.</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rilievo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;intensità delle luci e delle ombre che la texture proietta sull&apos;immagine.</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsione</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Distorsione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Quanto i colori scorrono lungo i pendii della texture, come la vernice su una superficie ruvida.</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>Personalizzata...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>1-Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>Motivi</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>Superfici</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>Antico</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>Natale &amp; Capodanno</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>Buon compleanno</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>Legno</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>Halloween</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>Plastica</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>Tessuto</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>San Valentino</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>Tappeto</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>Mattoni</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>Francobolli</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
</context>
</TS>
