-- Messages of the bill of quantities document and its merge engine.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93000,
  'Tag del modello illeggibile:',
  'Unreadable template tag:',
  'Etiqueta de plantilla ilegible:',
  'Balise du modèle illisible :',
  'Unlesbares Vorlagen-Tag:',
  'Etiqueta do modelo ilegível:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93001,
  'Tabella sconosciuta nel tag del modello:',
  'Unknown dataset in template tag:',
  'Tabla desconocida en la etiqueta de plantilla:',
  'Table inconnue dans la balise du modèle :',
  'Unbekannte Tabelle im Vorlagen-Tag:',
  'Tabela desconhecida na etiqueta do modelo:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93002,
  'Campo sconosciuto nel tag del modello:',
  'Unknown field in template tag:',
  'Campo desconocido en la etiqueta de plantilla:',
  'Champ inconnu dans la balise du modèle :',
  'Unbekanntes Feld im Vorlagen-Tag:',
  'Campo desconhecido na etiqueta do modelo:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93003,
  'Funzione sconosciuta nel tag del modello:',
  'Unknown function in template tag:',
  'Función desconocida en la etiqueta de plantilla:',
  'Fonction inconnue dans la balise du modèle :',
  'Unbekannte Funktion im Vorlagen-Tag:',
  'Função desconhecida na etiqueta do modelo:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93004,
  'riga',
  'line',
  'línea',
  'ligne',
  'Zeile',
  'linha');
