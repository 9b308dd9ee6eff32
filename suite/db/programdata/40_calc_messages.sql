-- Messages of the calculation's checks and notes: what a designer must see
-- beside the results (limits in force, shortfalls, valves, pressure drops).
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81000,
  'Numero massimo di uscite per collettore consentito:',
  'Largest number of outlets per manifold allowed:',
  'Número máximo de salidas por colector permitido:',
  'Nombre maximal de départs par collecteur autorisé :',
  'Höchstzahl zulässiger Abgänge je Verteiler:',
  'Número máximo de saídas por coletor permitido:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81001,
  'Potenza insufficiente (scarto oltre il 3%)',
  'Output short of the demand (by more than 3%)',
  'Potencia insuficiente (déficit superior al 3%)',
  'Puissance insuffisante (écart supérieur à 3 %)',
  'Leistung reicht nicht (Fehlbetrag über 3 %)',
  'Potência insuficiente (défice superior a 3%)');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81002,
  'Taratura: kv richiesto sotto la posizione minima della valvola, il circuito riceverà troppa portata',
  'Balancing: the kv needed is below the valve''s smallest setting, the circuit will take too much flow',
  'Equilibrado: el kv necesario es inferior al preajuste mínimo de la válvula, el circuito recibirá demasiado caudal',
  'Équilibrage : le kv requis est inférieur au réglage minimal de la vanne, le circuit recevra trop de débit',
  'Abgleich: der nötige kv liegt unter der kleinsten Voreinstellung, der Kreis erhält zu viel Durchfluss',
  'Equilibragem: o kv necessário é inferior à regulação mínima da válvula, o circuito receberá caudal a mais');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81003,
  'Perdita di carico totale (tubo + detentore + valvola) oltre il massimo',
  'Total pressure drop (pipe + lockshield + valve) above the maximum',
  'Pérdida de carga total (tubo + detentor + válvula) superior a la máxima',
  'Perte de charge totale (tube + té de réglage + vanne) supérieure au maximum',
  'Gesamtdruckverlust (Rohr + Rücklaufverschraubung + Ventil) über dem Maximum',
  'Perda de carga total (tubo + detentor + válvula) acima do máximo');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81004,
  'Perdita di carico del tubo del circuito indice oltre il massimo',
  'Pipe pressure drop of the index circuit above the maximum',
  'Pérdida de carga del tubo del circuito índice superior a la máxima',
  'Perte de charge du tube du circuit de référence supérieure au maximum',
  'Rohrdruckverlust des ungünstigsten Kreises über dem Maximum',
  'Perda de carga do tubo do circuito índice acima do máximo');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81005,
  'Limite di temperatura del pavimento in vigore',
  'Floor temperature limit in force',
  'Límite de temperatura del suelo vigente',
  'Limite de température du sol appliquée',
  'Geltende Grenze der Fußbodentemperatur',
  'Limite de temperatura do pavimento em vigor');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81006,
  'temperatura ambiente +',
  'room temperature +',
  'temperatura ambiente +',
  'température ambiante +',
  'Raumtemperatur +',
  'temperatura ambiente +');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81007,
  'limite assoluto',
  'absolute limit',
  'límite absoluto',
  'limite absolue',
  'absolute Grenze',
  'limite absoluto');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81008,
  'limite dei bagni',
  'bathroom limit',
  'límite de baños',
  'limite des salles de bains',
  'Grenze für Bäder',
  'limite das casas de banho');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81009,
  'Note di calcolo',
  'Calculation notes',
  'Notas de cálculo',
  'Notes de calcul',
  'Berechnungshinweise',
  'Notas de cálculo');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81010,
  'Temp. max pavimento in vigore',
  'Floor temperature limit',
  'Temp. máx. suelo vigente',
  'Temp. max. du sol appliquée',
  'Geltende max. Bodentemperatur',
  'Temp. máx. pavimento em vigor');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (81011,
  'Risultati da aggiornare: il progetto è cambiato dall''ultimo calcolo',
  'Results out of date: the project has changed since the last calculation',
  'Resultados por actualizar: el proyecto ha cambiado desde el último cálculo',
  'Résultats à mettre à jour : le projet a changé depuis le dernier calcul',
  'Ergebnisse veraltet: das Projekt wurde seit der letzten Berechnung geändert',
  'Resultados por atualizar: o projeto mudou desde o último cálculo');
